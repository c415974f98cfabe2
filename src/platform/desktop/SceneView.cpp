/*
 * Turns the main camera and the render settings into the plain values one frame is drawn with.
 * ResolveView picks a pose and lens, or a fixed default without a camera, and hands them to
 * MakeView, which bounds the lens and size and builds the matrices. ResolveEnvironment copies the
 * settings first, then lets the main light overwrite part of them. Nothing is kept between calls.
 */
#include "platform/desktop/SceneView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/camera/RenderSettings.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

ViewState MakeView(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up, float fovY, float nearZ,
                   float farZ, int width, int height) {
    ViewState v;
    v.position = position;
    v.forward = glm::normalize(forward);
    // The world is left-handed like the game's transforms: +X right, +Y up, +Z forward.
    glm::vec3 r = glm::cross(up, v.forward);
    // Looking straight along up makes the cross product vanish, and normalizing zero gives NaN; +Z
    // then stands in for up.
    if (glm::length(r) < 1e-5f) r = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), v.forward);
    v.right = glm::normalize(r);
    // Both operands are unit length and perpendicular, so the result needs no normalizing.
    v.up = glm::cross(v.forward, v.right);
    v.fovY = std::clamp(fovY, 1.0f, 170.0f);
    v.nearZ = nearZ;
    // The projection divides by far minus near, which must not reach zero.
    v.farZ = std::max(farZ, nearZ + 0.01f);
    v.width = std::max(width, 1);
    // A height of zero would break the aspect ratio below.
    v.height = std::max(height, 1);
    v.view = glm::lookAtLH(position, position + v.forward, v.up);
    v.proj = glm::perspectiveLH_NO(glm::radians(v.fovY), static_cast<float>(v.width) / static_cast<float>(v.height), v.nearZ,
                              v.farZ);
    // Column vectors: the view applies first, then the projection.
    v.viewProj = v.proj * v.view;
    return v;
}

ViewState ResolveView(Engine& /*engine*/, int width, int height) {
    // The main camera's transform holds the brain's final pose for this frame.
    if (Camera* cam = Camera::main()) {
        const Transform& t = cam->transform();
        return MakeView(t.position(), t.forward(), t.up(), cam->fieldOfView, std::max(0.01f, cam->nearClipPlane),
                        cam->farClipPlane, width, height);
    }
    return MakeView({0.0f, 4.5f, -7.5f}, glm::vec3(0.0f, -0.35f, 1.0f), {0.0f, 1.0f, 0.0f}, 60.0f, 0.1f, 400.0f, width,
                    height);
}

EnvironmentState ResolveEnvironment(Engine& engine) {
    EnvironmentState e;
    const RenderSettings& rs = engine.system<RenderSettings>();
    e.skyTop = glm::vec3(rs.skybox.topColor);
    e.skyHorizon = glm::vec3(rs.skybox.horizonColor);
    e.skyBottom = glm::vec3(rs.skybox.bottomColor);
    e.sunDisc = rs.skybox.sun;
    e.sunSize = rs.skybox.sunSize;
    e.sunColor = glm::vec3(rs.skybox.sunColor);
    e.fog = rs.fog;
    e.fogColor = glm::vec3(rs.fogColor);
    e.fogStart = rs.fogStartDistance;
    e.fogEnd = rs.fogEndDistance;
    e.ambient = glm::vec3(rs.ambientLight);
    // Stands only when no main light replaces it below.
    e.lightDirection = rs.skybox.sunDirection;
    // The scene's sun light, when it has one, lights the meshes (and its ambient wins).
    if (RenderRegistry* reg = engine.findSystem<RenderRegistry>())
        if (Light* l = reg->MainLight()) {
            e.lightDirection = l->worldDirection();
            e.lightColor = l->color;
            e.lightIntensity = l->intensity;
            e.ambient = l->ambientColor;
        }
    if (glm::length(e.lightDirection) < 1e-5f) e.lightDirection = glm::vec3(0.0f, -1.0f, 0.0f);
    // Comes after the fallback above, since without a usable sky sun the glow takes the direction
    // that lights the meshes.
    e.sunDirection = rs.skybox.sun && glm::length(rs.skybox.sunDirection) > 1e-5f ? rs.skybox.sunDirection : e.lightDirection;
    return e;
}

}  // namespace engine
