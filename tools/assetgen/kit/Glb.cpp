/*
 * Turns a Model into a binary glTF file. WriteGlb builds a Document, whose constructor does the
 * whole translation: the skin first, then the nodes with their meshes, then the clips. Arrays of
 * numbers go through Store into one shared buffer and are known afterwards by their accessor
 * number. Nodes keep their numbers from the model, so bones, parents and animation targets are
 * written as plain indices. Positions, normals, rotations and bind matrices pass through Mirrored,
 * and triangles swap two corners to match.
 */
#include "assetgen/kit/Glb.h"

#include <tiny_gltf.h>

#include <map>
#include <stdexcept>

namespace assetgen {
namespace {

using Joints = glm::vec<4, std::uint16_t>;

Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// In glTF's order: x, y, z, w.
glm::vec4 Mirrored(Quat rotation) {
    // Mirroring x reverses turns about y and z but not about x, so a quarter turn to the right
    // about y comes out as a quarter turn the other way.
    return glm::normalize(glm::vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = glm::scale(Mat4(1), {-1, 1, 1});
    // The mirror is its own inverse, so this takes a point to the game's space, applies the matrix
    // and mirrors it back. A move by (2, 0, 0) becomes one by (-2, 0, 0).
    return mirror * matrix * mirror;
}

template <glm::length_t Size>
std::vector<double> Numbers(glm::vec<Size, float> vector) {
    return {&vector[0], &vector[0] + Size};
}

// The vertices and indices of the triangles of one material. Corners that agree in everything are stored once.
struct Surface {
    void AddCorner(const Vertex& corner, Vec3 normal, const std::vector<int>& jointOfNode) {
        const auto& [position, colour, uv, binding] = corner;
        // Rounding to thousandths lets corners of nearly coplanar triangles merge despite tiny
        // errors. Triangles that face different ways keep separate corners, which preserves hard
        // edges.
        const Vec3 facing = glm::round(normal * 1000.0f);
        const std::array<float, 15> key{position.x,
                                        position.y,
                                        position.z,
                                        facing.x,
                                        facing.y,
                                        facing.z,
                                        colour.r,
                                        colour.g,
                                        colour.b,
                                        colour.a,
                                        uv.x,
                                        uv.y,
                                        binding.blend,
                                        float(binding.first),
                                        float(binding.second)};
        // The size before the push is the index that a new corner will get. A known corner yields
        // its old index and adds nothing but that.
        const auto [entry, isNew] = known.try_emplace(key, positions.size());
        indices.push_back(entry->second);
        if (!isNew) return;

        positions.push_back(Mirrored(position));
        normals.push_back(Mirrored(normal));
        colours.emplace_back(colour.r, colour.g, colour.b, colour.a);
        uvs.push_back(uv);
        // Joints and weights are matched to positions by index, so a surface must be bound
        // throughout or not at all.
        if (binding.first < 0 || jointOfNode.empty()) return;
        // The second bone is looked up only when it has a share, so it need not be a valid node
        // otherwise. A blend of 0.25 gives the weights 0.75 and 0.25; the two spare slots stay at
        // 0.
        joints.emplace_back(jointOfNode[binding.first], binding.blend > 0 ? jointOfNode[binding.second] : 0, 0, 0);
        weights.emplace_back(1 - binding.blend, binding.blend, 0, 0);
    }

    std::map<std::array<float, 15>, std::uint32_t> known;
    std::vector<std::uint32_t> indices;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<glm::vec4> colours;
    std::vector<Vec2> uvs;
    std::vector<Joints> joints;
    std::vector<glm::vec4> weights;
};

// Translates one model into tinygltf's records.
class Document {
public:
    explicit Document(const Model& model) : _model(model) {
        _gltf.asset.generator = "Tideline assetgen";
        _gltf.buffers.emplace_back();
        _gltf.scenes.emplace_back();
        _gltf.defaultScene = 0;
        // The skin comes first because AddMesh needs _jointOfNode to turn node numbers into joint
        // numbers.
        AddSkin();
        for (const Node& node : model.Nodes()) AddNode(node);
        for (const Clip& clip : model.Clips()) AddAnimation(clip);
    }

    bool Save(const std::filesystem::path& file) {
        return tinygltf::TinyGLTF().WriteGltfSceneToFile(&_gltf, file.string(), true, true, false, true);
    }

private:
    void AddSkin() {
        const Pose rest = _model.RestPose();
        tinygltf::Skin skin;
        std::vector<Mat4> inverseBinds;
        for (int node = 0; node < std::ssize(rest); ++node) {
            // Every node gets an entry, so that the list can be indexed by node, but only the
            // entries of bones mean anything. With bones at nodes 1 and 3 of four, the list is 0,
            // 0, 1, 1.
            _jointOfNode.push_back(skin.joints.size());
            if (!_model.Nodes()[node].isBone) continue;
            skin.joints.push_back(node);
            // The inverse of a bone's rest placement brings a vertex into the bone's own space, so
            // that the rest pose leaves the mesh undeformed.
            inverseBinds.push_back(Mirrored(glm::inverse(_model.Placement(node, rest))));
        }
        if (skin.joints.empty()) return;
        skin.inverseBindMatrices = Store(inverseBinds, TINYGLTF_TYPE_MAT4);
        _gltf.skins.push_back(skin);
    }

    void AddNode(const Node& node) {
        tinygltf::Node record;
        record.name = node.name;
        record.translation = Numbers(Mirrored(node.rest.position));
        record.rotation = Numbers(Mirrored(node.rest.rotation));
        // Scale is the same on both sides of the mirror, so it goes out unchanged.
        record.scale = Numbers(node.rest.scale);
        if (!node.mesh.triangles.empty()) record.mesh = AddMesh(node);
        if (node.isSkinned) record.skin = 0;

        // A parent must come before its children in the model, or `at` throws.
        auto& siblings = node.parent == kNoParent ? _gltf.scenes[0].nodes : _gltf.nodes.at(node.parent).children;
        // The size is this node's number only until the record is appended. The push below may
        // also move the nodes in memory and leave `siblings` dangling, so this line has to come
        // first.
        siblings.push_back(_gltf.nodes.size());
        _gltf.nodes.push_back(record);
    }

    int AddMesh(const Node& node) {
        // An empty list tells AddCorner to leave out joints and weights.
        const std::vector<int> jointOfNode = node.isSkinned ? _jointOfNode : std::vector<int>();
        std::map<int, Surface> surfaces;
        for (const Triangle& triangle : node.mesh.triangles) {
            Surface& surface = surfaces[MaterialNumber(triangle.material)];
            // Mirroring reverses the winding, so the last two corners change places to keep the
            // front of the triangle in front. The normal is taken from the triangle as modelled
            // and mirrored later, which agrees with the new order.
            for (int corner : {0, 2, 1}) surface.AddCorner(triangle.corners[corner], triangle.Normal(), jointOfNode);
        }

        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const auto& [material, surface] : surfaces) mesh.primitives.push_back(StoreSurface(surface, material));
        _gltf.meshes.push_back(mesh);
        return _gltf.meshes.size() - 1;
    }

    tinygltf::Primitive StoreSurface(const Surface& surface, int material) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = material;
        primitive.indices = Store(surface.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

        auto& attributes = primitive.attributes;
        attributes["POSITION"] = Store(surface.positions, TINYGLTF_TYPE_VEC3);
        // glTF requires the range of the positions. It goes into the newest accessor, so this must
        // happen before the next Store. AddMesh makes a surface only when it has a triangle to
        // add, so there is a first position.
        Bounds bounds{surface.positions[0], surface.positions[0]};
        for (Vec3 point : surface.positions) bounds.Include(point);
        _gltf.accessors.back().minValues = Numbers(bounds.min);
        _gltf.accessors.back().maxValues = Numbers(bounds.max);

        attributes["NORMAL"] = Store(surface.normals, TINYGLTF_TYPE_VEC3);
        attributes["COLOR_0"] = Store(surface.colours, TINYGLTF_TYPE_VEC4);
        // Texture coordinates that are all zero carry nothing and are left out.
        if (std::ranges::any_of(surface.uvs, [](Vec2 uv) { return uv != Vec2(0); })) {
            attributes["TEXCOORD_0"] = Store(surface.uvs, TINYGLTF_TYPE_VEC2);
        }
        if (!surface.joints.empty()) {
            attributes["JOINTS_0"] = Store(surface.joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
            attributes["WEIGHTS_0"] = Store(surface.weights, TINYGLTF_TYPE_VEC4);
        }
        return primitive;
    }

    // Materials are numbered in order of first use and shared by name across all meshes of the
    // document.
    int MaterialNumber(const std::string& name) {
        const auto found = std::ranges::find(_gltf.materials, name, &tinygltf::Material::name);
        if (found != _gltf.materials.end()) return found - _gltf.materials.begin();

        tinygltf::Material& material = _gltf.materials.emplace_back();
        material.name = name;
        material.doubleSided = name == kFoliage;
        // glTF takes a missing factor as 1, fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0;
        return _gltf.materials.size() - 1;
    }

    void AddAnimation(const Clip& clip) {
        _gltf.animations.emplace_back().name = clip.name;
        for (int node = 0; node < std::ssize(_model.Nodes()); ++node) {
            AddChannel(clip, node, "translation", [](const Transform& at) { return Mirrored(at.position); });
            AddChannel(clip, node, "rotation", [](const Transform& at) { return Mirrored(at.rotation); });
            AddChannel(clip, node, "scale", [](const Transform& at) { return at.scale; });
        }
        // AddChannel skips only what no clip moves, so a still clip beside a moving one has
        // channels and passes. This throws when nothing in the model ever leaves its rest.
        if (_gltf.animations.back().channels.empty()) throw std::logic_error("clip " + clip.name + " moves nothing");
    }

    template <typename Read>
    void AddChannel(const Clip& clip, int node, const char* path, Read read) {
        using Value = decltype(read(Transform()));
        const auto holds = [&](const Clip& other, Value value) {
            // The comparison is exact, so even a tiny drift counts as movement.
            return std::ranges::all_of(other.frames, [&](const Pose& pose) { return read(pose[node]) == value; });
        };
        const Value rest = read(_model.Nodes()[node].rest);
        if (std::ranges::all_of(_model.Clips(), [&](const Clip& other) { return holds(other, rest); })) return;

        constexpr bool kIsRotation = Value::length() == 4;
        // A value that stays put needs only a key at each end of the clip. Even then frames[1] is
        // read, so a clip must have at least two frames.
        const std::size_t keys = holds(clip, read(clip.frames[0][node])) ? 2 : clip.frames.size();
        std::vector<float> times;
        std::vector<Value> values;
        for (std::size_t key = 0; key < keys; ++key) {
            const Value value = read(clip.frames[key][node]);
            // A quaternion and its negative are the same rotation, but blending between keys of
            // opposite sign goes the long way round. Each key is compared with the one already
            // stored, flipped or not, so the sign stays consistent along the channel.
            const bool longWayRound = kIsRotation && key > 0 && glm::dot(value, values.back()) < 0;
            // Keys are spread evenly with both ends included: five frames over four seconds fall
            // at 0, 1, 2, 3 and 4.
            times.push_back(clip.seconds * key / (keys - 1));
            values.push_back(longWayRound ? -value : value);
        }

        tinygltf::Animation& animation = _gltf.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = animation.samplers.size();
        channel.target_node = node;
        channel.target_path = path;

        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = Store(times, TINYGLTF_TYPE_SCALAR);
        // glTF also requires the range of the key times. They ascend, so the first and last are
        // the extremes, and they must be set before the values are stored.
        _gltf.accessors.back().minValues = {times.front()};
        _gltf.accessors.back().maxValues = {times.back()};
        sampler.output = Store(values, kIsRotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    }

    // Appends values to the buffer and returns their accessor. Every element is a multiple of four bytes long, which
    // keeps them all aligned.
    template <typename T>
    int Store(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& data = _gltf.buffers[0].data;
        tinygltf::BufferView& view = _gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        // The memory is copied as it stands, so T must be packed exactly as the two type arguments
        // say: Joints is four 16-bit numbers, eight bytes, for a VEC4 of unsigned shorts.
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = _gltf.accessors.emplace_back();
        accessor.bufferView = _gltf.bufferViews.size() - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        // This counts elements, not single numbers: three Vec3 count as 3 and take 36 bytes.
        accessor.count = values.size();
        return _gltf.accessors.size() - 1;
    }

    const Model& _model;
    tinygltf::Model _gltf;
    std::vector<int> _jointOfNode;
};

}  // namespace

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    // A bare file name has an empty parent path; making it absolute first yields the working
    // folder instead.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!Document(model).Save(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
