// Every frame writes every pixel: on a software rasteriser the colours are not cleared
// between frames (the sky covers what the meshes leave), so what a frame drew must not show
// in the next one once it is gone, be it a mesh or a UI image.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <memory>

#include "WindowFixture.h"
#include "art/Primitives.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/camera/RenderSettings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using desktoptest::Rgb;
using desktoptest::Show;

class FrameCoverage : public desktoptest::WindowTest {};

TEST_F(FrameCoverage, WhatAFrameDrewIsGoneFromTheNextOnceRemoved) {
    enum class What { Mesh, UiImage };
    for (What what : {What::Mesh, What::UiImage}) {
        SCOPED_TRACE(what == What::Mesh ? "mesh" : "UI image");
        InWindow([&] {
            // A sky of one blue, so a red left over cannot pass for it.
            auto& sky = engine_->system<engine::RenderSettings>().skybox;
            sky.topColor = sky.horizonColor = sky.bottomColor = {0.1f, 0.2f, 0.9f, 1.0f};
            sky.sun = false;
            engine::Scene& scene = engine_->sceneManager().GetActiveScene();
            engine::GameObject* red = nullptr;
            if (what == What::Mesh) {
                red = &scene.CreateGameObject("RedWall");
                auto& r = red->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(
                    art::Box({60.0f, 60.0f, 1.0f}, engine::Color{1.0f, 0.0f, 0.0f, 1.0f})));
                r.unlit = true;
            } else {
                engine::RectTransform& root = desktoptest::CanvasRoot(scene);
                engine::RectTransform& panel = engine::CreateRect("RedPanel", root);
                panel.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                panel.setSizeDelta({0.0f, 0.0f});
                panel.gameObject().AddComponent<engine::Image>().setColor({1.0f, 0.0f, 0.0f, 1.0f});
                red = &panel.gameObject();
            }
            const glm::vec2 centre(270.0f, 480.0f);
            const Rgb before = At(Capture(), centre);
            ASSERT_GT(before.r, 200) << "the red covers the centre first: " << Show(before);
            red->SetActive(false);
            Frame();
            const Rgb after = At(Capture(), centre);
            EXPECT_LT(after.r, 60) << "left over from the frame before: " << Show(after);
            EXPECT_GT(after.b, 180) << "the sky shows: " << Show(after);
        });
    }
}

}  // namespace
#endif
