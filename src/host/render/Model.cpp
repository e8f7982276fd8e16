/*
 * Opens a .glb as lists of nodes, roots and clips, and describes them as content that a Template
 * can be built from. ImportTemplate starts at the roots; DescribeNodes walks down the child
 * indices and passes nodes with a mesh to DescribeRenderer, which writes meshes, materials and
 * bones as textual links. Parents, children, bones and roots are places in `nodes`, so reordering
 * that list breaks them.
 */
#include "host/render/Model.h"

#include "host/render/Glb.h"

namespace host {

std::shared_ptr<Model> Model::Open(const std::string& path) {
    auto model = std::make_shared<Model>();
    ReadGlb(path, *model);
    return model;
}

Value Model::ImportTemplate(const std::string& path) {
    const auto model = Assets::Load<Model>(path);
    return Value::Map({{"children", model->DescribeNodes(model->roots)}});
}

std::shared_ptr<Mesh> Model::GetMesh(std::string_view node) const {
    for (const ModelNode& candidate : nodes) {
        // A node without a mesh is passed over even if its name matches.
        if (candidate.mesh && (node.empty() || candidate.name == node)) return candidate.mesh;
    }
    throw Error("{} has no mesh '{}'", Path(), node);
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

Value Model::DescribeNodes(const std::vector<int>& indices) const {
    Value objects = Value::List();
    for (int index : indices) {
        const ModelNode& node = nodes[index];
        Value object = Value::Map({{"name", node.name},
                                   {"position", ToValue(node.position)},
                                   {"rotation", ToValue(node.rotation)},
                                   {"scale", ToValue(node.scale)}});
        if (node.mesh) object.Set("components", DescribeRenderer(node));
        // Recursion ends at nodes without children, so the child lists must not form a loop.
        object.Set("children", DescribeNodes(node.children));
        objects.Append(std::move(object));
    }
    return objects;
}

Value Model::DescribeRenderer(const ModelNode& node) const {
    Value materials = Value::List();
    for (const std::string& name : node.materials) {
        materials.Append(fmt::format("materials/{}.yaml", name)).SetWhere(SourceLocation::In(Path()));
    }
    Value fields = Value::Map({{"mesh", fmt::format("{}#{}", Path(), node.name)}, {"materials", materials}});
    // Bones decide the kind of renderer. Past this line there is at least one, which the calls to
    // front() below need.
    if (node.bones.empty()) return Value::Map({{"MeshRenderer", fields}});

    Value bones = Value::List();
    for (int bone : node.bones) bones.Append(LinkBetween(node, nodes[bone]));
    fields.Set("rootBone", bones.Items().front());
    fields.Set("bones", bones);
    // The first bind pose goes with the first bone, which is also `rootBone`; change one and the
    // other must follow.
    fields.Set("localBounds", ToValue(node.mesh->GetBounds().Transformed(node.mesh->Data().bindPoses.front())));
    return Value::Map({{"SkinnedMeshRenderer", fields}});
}

std::string Model::LinkBetween(const ModelNode& from, const ModelNode& to) const {
    std::string link = to.name;
    for (const ModelNode* step = ParentOf(to); step; step = ParentOf(*step)) link.insert(0, "/").insert(0, step->name);
    // Climbs one step for `from` itself and one for each of its ancestors, which leads above the
    // roots. From Body to Hip, both children of the root Hero, the link is "../../Hero/Hip".
    for (const ModelNode* step = &from; step; step = ParentOf(*step)) link.insert(0, "../");
    return link;
}

const ModelNode* Model::ParentOf(const ModelNode& node) const {
    return node.parent == ModelNode::kNoParent ? nullptr : &nodes[node.parent];
}

}  // namespace host
