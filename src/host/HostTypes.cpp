/*
 * Tells the content system which component classes the host offers and how a .glb file becomes a
 * template. Engine's constructor calls it after the content folders and the configuration are in
 * place.
 */
#include "host/HostTypes.h"

#include "host/anim/Animator.h"
#include "host/anim/IkChain.h"
#include "host/audio/SoundListener.h"
#include "host/audio/SoundSource.h"
#include "host/content/Types.h"
#include "host/nav/NavSurface.h"
#include "host/nav/PathAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CharacterMotor.h"
#include "host/physics/GroundSnap.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/SphereCollider.h"
#include "host/render/Camera.h"
#include "host/render/DirectionalLight.h"
#include "host/render/EnvironmentSettings.h"
#include "host/render/LineRenderer.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Model.h"
#include "host/render/ParticleSystem.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/services/AdCard.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/Dropdown.h"
#include "host/ui/GridLayout.h"
#include "host/ui/Image.h"
#include "host/ui/InstantDrag.h"
#include "host/ui/Joystick.h"
#include "host/ui/KeyBinding.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LinearLayout.h"
#include "host/ui/LocalizedText.h"
#include "host/ui/RectMask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Shadow.h"
#include "host/ui/SizeFitter.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/WorldText.h"

namespace host {

// A new host component needs its header above and its name in one of these lists. Components of
// the game, such as WeatherManager, are not registered here, which keeps the host free of the
// game's headers.
void RegisterHostTypes() {
    // Drawing.
    Types::Register<Camera, DirectionalLight, EnvironmentSettings>();
    Types::Register<MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, LineRenderer, TrailRenderer, ParticleSystem>();
    // The function is handed over, not called, so no model is read at this point.
    Template::RegisterImporter(".glb", Model::ImportTemplate);

    // Animation.
    Types::Register<Animator, IkChain>();

    // Physics and navigation.
    Types::Register<BoxCollider, CapsuleCollider, MeshCollider, SphereCollider, RigidBody, CharacterMotor>();
    Types::Register<GroundSnap>();
    Types::Register<NavSurface, PathAgent>();

    // Sound.
    Types::Register<SoundListener, SoundSource>();

    // User interface.
    Types::Register<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, Image, Text, Shadow, WorldText>();
    Types::Register<Button, Slider, ScrollView, Dropdown, Joystick, KeyBinding, InstantDrag>();
    // The two linear layouts are registered by their own names; there is no entry for a
    // LinearLayout, although a header is called that.
    Types::Register<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    Types::Register<LocalizedText>();

    // Outside services.
    Types::Register<AdCard>();
}

}  // namespace host
