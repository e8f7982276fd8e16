/*
 * Turns the bytes of a binary glTF asset into the nodes and clips of a Model, mirroring x on the
 * way. ReadGlb parses them with tinygltf and hands the result to a Reader. The Reader copies the
 * nodes, links them into a tree and then reads the clips, which come last because they find their
 * nodes by the unique names given in the first step. Entry checks an index and Elements the extent
 * of an accessor's data before use. A failed check raises an Error, to which ReadGlb adds the
 * path.
 */
#include "host/render/Glb.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <set>

#include "host/render/Model.h"

namespace host {
namespace {

constexpr Vec4 kMirrorPoint{-1, 1, 1, 1};
// For a quaternion in the order x, y, z, w. Mirroring x leaves a turn about x as it is and
// reverses turns about y and z.
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};
constexpr const char* kDefaultMaterial = "lit";

// The mirror is its own inverse, so this undoes it, applies the matrix and mirrors again. A shift
// by (5, 0, 0) becomes (-5, 0, 0), while a scale of 2 along x stays 2.
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose({}, {}, kMirrorPoint);
    return mirror * matrix * mirror;
}

template <class T>
const T& Entry(const std::vector<T>& list, int index) {
    // This also catches the -1 that tinygltf stores for a reference the file leaves out.
    if (index < 0 || index >= std::ssize(list)) throw Error("it refers to an entry {} that it does not have", index);
    return list[index];
}

template <class T>
double Decode(const unsigned char* bytes, bool normalized) {
    T number;
    // The bytes may lie at an address that does not suit T, so they are copied rather than read
    // through a cast pointer.
    std::memcpy(&number, bytes, sizeof(T));
    // A normalized integer is a fraction of its type's largest value: the byte 51 gives 51 / 255 =
    // 0.2.
    return normalized ? static_cast<double>(number) / std::numeric_limits<T>::max() : number;
}

double DecodeComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Decode<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Decode<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<uint32_t>(bytes, false);
        default: throw Error("it holds numbers of an unknown type");
    }
}

// Translates tinygltf's records into a Model.
class Reader {
public:
    // Keeps references, so both models must outlive the Reader.
    Reader(const tinygltf::Model& gltf, Model& model) : _gltf(gltf), _model(model) {}

    void Read() {
        // Nodes are added one for one in the file's order. As the model starts empty, the file's
        // node indices hold in _model.nodes too, and children, bones and channels rely on that.
        for (const tinygltf::Node& node : _gltf.nodes) _model.nodes.push_back(ReadNode(node));
        LinkNodes();
        for (const tinygltf::Animation& animation : _gltf.animations) _model.clips.push_back(ReadClip(animation));
    }

private:
    ModelNode ReadNode(const tinygltf::Node& source) {
        ModelNode node{.name = UniqueName(source.name), .children = source.children};
        ReadPlacement(source, node);
        if (source.mesh < 0) return node;

        MeshData data;
        // The skin comes before the primitives, because ReadPrimitive reads bone weights only if
        // it finds bind poses in data.
        if (source.skin >= 0) ReadSkin(Entry(_gltf.skins, source.skin), node, data);
        for (const tinygltf::Primitive& primitive : Entry(_gltf.meshes, source.mesh).primitives) {
            // A primitive adds one submesh and the loop one material name, so that entry i of the
            // materials belongs to submesh i.
            ReadPrimitive(primitive, data);
            const std::string name = primitive.material < 0 ? "" : Entry(_gltf.materials, primitive.material).name;
            node.materials.push_back(name.empty() ? kDefaultMaterial : name);
        }
        node.mesh = std::make_shared<Mesh>(std::move(data));
        return node;
    }

    // Clips refer to nodes by name, so two nodes may not share one. Two nodes called "Wheel"
    // become "Wheel" and "Wheel 2", and if "Wheel 2" is taken as well the count goes on to "Wheel
    // 3".
    std::string UniqueName(const std::string& given) {
        const std::string wanted = given.empty() ? "Node" : given;
        std::string name = wanted;
        for (int number = 2; !_names.insert(name).second; ++number) name = fmt::format("{} {}", wanted, number);
        return name;
    }

    static void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
        // A node gives either a whole matrix or separate parts. Parts that the file leaves out are
        // empty lists here, and the node keeps its defaults for them.
        if (source.matrix.size() == 16) {
            const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(source.matrix.data())));
            node.position = matrix[3];
            node.scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
            // Lengths cannot show a reflection, but a negative determinant does. It is put on x
            // because the rotation below is built from the z and y axes alone.
            if (glm::determinant(matrix) < 0) node.scale.x *= -1;
            node.rotation = LookRotation(matrix[2], matrix[1]);
        }
        if (const auto& t = source.translation; t.size() == 3) node.position = Vec3(-t[0], t[1], t[2]);
        // tinygltf lists x, y, z, w, while Quat takes w first. The signs are those of
        // kMirrorRotation.
        if (const auto& r = source.rotation; r.size() == 4) node.rotation = Quat(r[3], r[0], -r[1], -r[2]);
        if (const auto& s = source.scale; s.size() == 3) node.scale = Vec3(s[0], s[1], s[2]);
    }

    void ReadSkin(const tinygltf::Skin& skin, ModelNode& node, MeshData& data) const {
        if (skin.joints.size() > Mesh::kMostBones) throw Error("a skin has more than {} bones", Mesh::kMostBones);
        // Called for its check alone, so that the bones can be used as node indices later.
        for (int joint : skin.joints) Entry(_gltf.nodes, joint);
        node.bones = skin.joints;
        if (skin.inverseBindMatrices >= 0) data.bindPoses = Elements(skin.inverseBindMatrices, Mat4());
        // Gives one pose for each bone, however many the accessor held.
        data.bindPoses.resize(node.bones.size());
        for (Mat4& pose : data.bindPoses) pose = Mirrored(pose);
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
            throw Error("a mesh is not made of triangles");
        }
        // The positions set the number of vertices, and Attribute holds the other lists to it.
        const size_t count = Entry(_gltf.accessors, primitive.attributes.at("POSITION")).count;
        const auto positions = Attribute(primitive, "POSITION", count, {});
        const auto normals = Attribute(primitive, "NORMAL", count, Vec4(kUp, 0));
        const auto colors = Attribute(primitive, "COLOR_0", count, Vec4(1));
        const auto uvs = Attribute(primitive, "TEXCOORD_0", count, {});

        // Must run before the vertices are added, because it takes the present size of
        // data.vertices as the base of the new indices.
        ReadIndices(primitive, count, data);
        for (size_t i = 0; i < count; ++i) {
            const Color color{colors[i].r, colors[i].g, colors[i].b, colors[i].a};
            // glTF counts v downwards from the top of the picture, and here it runs upwards: 0.25
            // becomes 0.75.
            const Vec2 uv(uvs[i].x, 1 - uvs[i].y);
            data.vertices.push_back({positions[i] * kMirrorPoint, normals[i] * kMirrorPoint, color, uv});
        }
        if (data.bindPoses.empty()) return;

        const auto bones = Attribute(primitive, "JOINTS_0", count, {});
        // Without weights a vertex follows its first bone entirely.
        const auto weights = Attribute(primitive, "WEIGHTS_0", count, {1, 0, 0, 0});
        for (size_t i = 0; i < count; ++i) {
            // All four slots are checked, even those with no weight. A valid number is below
            // Mesh::kMostBones, so it fits the byte that BoneWeights keeps.
            for (int slot = 0; slot < 4; ++slot) Entry(data.bindPoses, RoundToInt(bones[i][slot]));
            data.weights.push_back({bones[i], weights[i]});
        }
    }

    void ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount, MeshData& data) const {
        // Without an index list the vertices are used in order: 0, 1, 2 is the first triangle, 3,
        // 4, 5 the next.
        std::vector<float> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0.0f);
        if (primitive.indices >= 0) indices = Elements(primitive.indices, 0.0f);
        if (indices.size() % 3 != 0) throw Error("a mesh has an unfinished triangle");

        // The submesh starts where the indices end so far, so it is recorded before the loop
        // appends to them.
        data.submeshes.push_back({static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(indices.size())});
        for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
            // Mirroring turns a triangle over, and this turns it back.
            for (size_t corner : {0, 2, 1}) {
                const size_t index = RoundToInt(indices[triangle + corner]);
                if (index >= vertexCount) throw Error("a triangle uses a vertex that its mesh does not have");
                // The file counts vertices from 0 in each primitive, but the mesh keeps them in
                // one list. After a primitive with 24 vertices, index 3 of the next one becomes
                // 27.
                data.indices.push_back(data.vertices.size() + index);
            }
        }
    }

    void LinkNodes() {
        // The default scene is -1 if the file names none, and then the first scene is taken. Nodes
        // outside the chosen scene stay in the list but are not linked.
        _model.roots = Entry(_gltf.scenes, std::max(_gltf.defaultScene, 0)).nodes;
        std::set<int> reached;
        for (int root : _model.roots) LinkBelow(root, ModelNode::kNoParent, reached);
    }

    void LinkBelow(int index, int parent, std::set<int>& reached) {
        const std::vector<int>& children = Entry(_model.nodes, index).children;
        // A node reached twice has two parents or lies on a loop. The set is shared by all the
        // roots, and this throw is also what ends the recursion on a loop.
        if (!reached.insert(index).second) throw Error("its nodes do not form a tree");
        _model.nodes[index].parent = parent;
        for (int child : children) LinkBelow(child, index, reached);
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        ModelClip clip{animation.name};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const tinygltf::AnimationSampler& sampler = Entry(animation.samplers, source.sampler);
            // Takes the name from the model, not from the file, since UniqueName may have changed
            // it.
            ModelChannel channel{.node = Entry(_model.nodes, source.target_node).name,
                                 .times = Elements(sampler.input, 0.0f),
                                 .values = Elements(sampler.output, Vec4())};
            // This also turns away cubic spline channels, which store three values for a key: the
            // two tangents and the value itself.
            if (channel.times.empty() || channel.times.size() != channel.values.size()) {
                throw Error("the clip '{}' does not have one value for each key", clip.name);
            }
            if (source.target_path == "translation") {
                for (Vec4& value : channel.values) value *= kMirrorPoint;
            } else if (source.target_path == "rotation") {
                channel.property = NodeProperty::Rotation;
                for (Vec4& value : channel.values) value *= kMirrorRotation;
            } else if (source.target_path == "scale") {
                channel.property = NodeProperty::Scale;
            } else {
                throw Error("the clip '{}' moves '{}', which is not supported", clip.name, source.target_path);
            }
            // The clip lasts as long as its longest channel: channels whose last keys are at 1.5
            // and 2 give 2.
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        return clip;
    }

    // The blank stands in for a missing attribute, and also for missing numbers within one: a
    // COLOR_0 of three numbers gets its alpha of 1 from Vec4(1).
    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name, size_t count,
                                Vec4 blank) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector(count, blank);
        auto elements = Elements(found->second, blank);
        if (elements.size() != count) throw Error("a mesh does not have a {} for each vertex", name);
        return elements;
    }

    // T is a run of floats. Those that the file does not give keep the values of `blank`.
    template <class T>
    std::vector<T> Elements(int accessorIndex, T blank) const {
        const tinygltf::Accessor& accessor = Entry(_gltf.accessors, accessorIndex);
        const tinygltf::BufferView& view = Entry(_gltf.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = Entry(_gltf.buffers, view.buffer).data;
        // The smaller of what the file gives and what T holds. Three numbers read into a Vec4 give
        // 3, and w keeps its blank.
        const size_t width = std::min<size_t>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(T) / 4);
        const size_t step = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // Huge values of start and count are turned away before they enter the sum, and a count of
        // 0 before 1 is taken from it. The last element needs room for its numbers but not for a
        // full stride: 10 elements of 12 bytes with a stride of 16 need 9 * 16 + 12 = 156 bytes.
        if (stride <= 0 || accessor.count == 0 || std::max(start, accessor.count) > bytes.size() ||
            start + (accessor.count - 1) * stride + width * step > bytes.size()) {
            throw Error("its data is cut short");
        }

        std::vector<T> elements(accessor.count, blank);
        for (size_t i = 0; i < accessor.count; ++i) {
            auto* numbers = reinterpret_cast<float*>(&elements[i]);
            for (size_t k = 0; k < width; ++k)
                numbers[k] = DecodeComponent(&bytes[start + i * stride + k * step], accessor);
        }
        return elements;
    }

    const tinygltf::Model& _gltf;
    Model& _model;
    std::set<std::string> _names;
};

}  // namespace

// An Error may come when some nodes are already in the model, so a caller should drop the model
// then.
void ReadGlb(const std::string& path, Model& model) {
    const std::string bytes = Assets::ReadFile(path);
    try {
        tinygltf::Model gltf;
        std::string problem;
        std::string warning;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &problem, &warning, data, bytes.size())) {
            throw Error("{}", problem.substr(0, problem.find('\n')));
        }
        Reader(gltf, model).Read();
    } catch (const Error& error) {
        throw Error("{} is not a readable model: {}", path, error.what());
    }
}

}  // namespace host
