// The rising text of a reward ("You got $21.04T!") as the frame draws it:
// an outline all around its glyphs, so it reads over any field.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "app/scene_drawer.h"
#include "app/screen_fit.h"
#include "engine/widgets/text.h"
#include "game/field/palette.h"
#include "tests/app/offer_fixture.h"
#include "tests/support/text_recording_renderer.h"
#include "ui/fly_text_panel.h"
#include "ui/panel_view_sync.h"

namespace pellmire {
namespace {

// Keeps where each glyph quad of a textured mesh falls, by its colour.
class GlyphRecordingRenderer final : public engine::Renderer {
 public:
  // The limits start inside out, so the first point added sets all four sides: adding (3, 7)
  // leaves left and right at 3, top and bottom at 7. While vertices is 0 the sides mean nothing,
  // so check the count before comparing them.
  struct Bounds {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();
    int vertices = 0;
    void Add(engine::Vec2 p) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
      ++vertices;
    }
  };
  explicit GlyphRecordingRenderer(engine::PixelSize size) : inner_(size) {}

  // Glyph vertices whose colour is `color` (alpha aside), within `area`.
  Bounds GlyphsIn(engine::Color color, const engine::Rect& area) const {
    Bounds out;
    for (const auto& [c, p] : glyphs_) {
      // Points on the edge of the area count as inside; only those strictly beyond it are skipped.
      if (p.x < area.x || p.x > area.Right() || p.y < area.y || p.y > area.Bottom()) continue;
      // Each channel may differ by just under 0.02, which absorbs rounding in the colour. Vertices
      // with an alpha of 0.05 or less are left out, as they would stretch the bounds with glyphs
      // hardly seen.
      if (std::abs(c.r - color.r) < 0.02f && std::abs(c.g - color.g) < 0.02f &&
          std::abs(c.b - color.b) < 0.02f && c.a > 0.05f)
        out.Add(p);
    }
    return out;
  }

  void BeginFrame(engine::Color clear) override {
    // Only the latest frame is kept, so bounds never mix the points of two frames.
    glyphs_.clear();
    inner_.BeginFrame(clear);
  }
  void EndFrame() override {}
  engine::PixelSize OutputSize() const override { return inner_.OutputSize(); }
  using Renderer::DrawMesh;
  void DrawMesh(std::span<const engine::Vertex> vertices, std::span<const int>,
                engine::TextureId texture) override {
    // Texture 0 marks an untextured mesh. Skipping it keeps plain fills of the same gold or dark
    // colour out of the glyph bounds. The indices are ignored, so a vertex shared by triangles
    // counts once.
    if (texture.value == 0) return;
    for (const engine::Vertex& v : vertices)
      glyphs_.emplace_back(v.color, v.position);
  }
  engine::TextureId CreateTexture(int width, int height) override {
    return inner_.CreateTexture(width, height);
  }
  void UpdateTexture(engine::TextureId id, const engine::PixelRect& rect, const std::uint8_t* px,
                     int pitch) override {
    inner_.UpdateTexture(id, rect, px, pitch);
  }
  void DestroyTexture(engine::TextureId id) override { inner_.DestroyTexture(id); }
  engine::PixelSize TextureSize(engine::TextureId id) const override {
    return inner_.TextureSize(id);
  }

 protected:
  // Clips are not applied, so the bounds cover what was submitted, including points a clip would
  // hide.
  void ApplyClip(const std::optional<engine::PixelRect>&) override {}

 private:
  // Answers for sizes and textures; meshes are not passed on to it.
  testing_support::TextRecordingRenderer inner_;
  std::vector<std::pair<engine::Color, engine::Vec2>> glyphs_;
};

class RisingTextLook : public OfferTest {
 protected:
  // A money offer taken on `screen`, drawn as the text has popped up: the
  // bounds of the text's glyphs, and of those of its dark line.
  void TakeTheOfferAndDraw(engine::PixelSize screen) {
    // A failed ASSERT here returns from this helper only, and the test goes on. Both bounds then
    // still have no vertices, which ExpectOutlinedAllAround reports as a failure.
    StartAt(50);
    FitGameToScreen(world.ctx, screen);
    ASSERT_TRUE(Press(kMoneyOfferPath));
    ASSERT_TRUE(Press(kOfferOkPath));
    world.Advance(TopOnStandIn::kPlaySeconds + 0.4);
    ASSERT_EQ(Offers().counts.grantedMoney, 1);
    // The panels are synced and the layout updated before the text's rectangle is read below, so
    // that the box belongs to the state being drawn.
    PanelViewSync::SyncAll(world.ctx);
    engine::WidgetSystem::Of(world.ctx).UpdateLayout();
    // The rising text's box, with room around it for its line.
    const FlyTextPanel* rising = world.ctx.FindObjectOfType<FlyTextPanel>();
    ASSERT_NE(rising, nullptr);
    // The search starts at the panel's parent when it has one, so a text beside the panel's own
    // node is found too.
    engine::Node& holder = rising->parentTsf != nullptr ? *rising->parentTsf : rising->GetNode();
    std::vector<engine::Text*> texts;
    holder.GetComponentsInChildren<engine::Text>(texts);
    // Inactive texts are dropped first, so the count of one below speaks of texts that are
    // showing.
    std::erase_if(texts, [](const engine::Text* t) { return !t->GetNode().ActiveInHierarchy(); });
    ASSERT_EQ(texts.size(), 1U);
    ASSERT_NE(texts.front()->text.find("You got $"), std::string::npos) << texts.front()->text;
    const engine::Rect box = texts.front()->GetRect().ScreenRect();
    // The box grows by 20 on each side: x 50 and width 100 become x 30 and width 140, ending at
    // 170 instead of 150.
    const engine::Rect area{box.x - 20, box.y - 20, box.width + 40, box.height + 40};
    GlyphRecordingRenderer renderer(screen);
    auto& drawer = world.ctx.GetService<SceneDrawer>();
    drawer.DrawFrame(renderer);
    // The renderer is local to this method, so the drawer gives back its textures while the
    // renderer still exists. The recorded points are copies and can be read afterwards.
    drawer.ReleaseTextures(renderer);
    text = renderer.GlyphsIn(ColorOf(ColorToken::Gold), area);
    line = renderer.GlyphsIn(ColorOf(ColorToken::RisingTextShadow), area);
  }
  // The comparisons are strict on all four sides. A copy shifted only down and right would pass on
  // the right and bottom but fail on the left and top.
  void ExpectOutlinedAllAround() {
    ASSERT_GT(text.vertices, 0) << "the reward's text is drawn";
    ASSERT_GT(line.vertices, 0) << "its dark line is drawn";
    EXPECT_LT(line.left, text.left);
    EXPECT_GT(line.right, text.right);
    EXPECT_LT(line.top, text.top) << "a drop shadow alone lies below the glyphs";
    EXPECT_GT(line.bottom, text.bottom);
  }
  GlyphRecordingRenderer::Bounds text;
  GlyphRecordingRenderer::Bounds line;
};

TEST_F(RisingTextLook, ARewardsTextIsOutlinedAllAroundInPortrait) {
  TakeTheOfferAndDraw({540, 960});
  ExpectOutlinedAllAround();
}

TEST_F(RisingTextLook, ARewardsTextIsOutlinedAllAroundInLandscape) {
  TakeTheOfferAndDraw({1280, 720});
  ExpectOutlinedAllAround();
}

}  // namespace
}  // namespace pellmire
