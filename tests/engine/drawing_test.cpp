
/*
 * Draws small scenes and checks the resulting pixels, mostly by exact colour. DrawingTest adds
 * nodes to the fixture's scene, draw() captures a frame into the shared image, and at() looks up a
 * design point in it, so the same checks hold at several frame sizes. A change to the scene shows
 * in the image only after another draw(). Some tests also count the batches of the picture the
 * director builds, or send a click back through the window.
 */
#include <cmath>

#include "engine/widgets/font_label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/nine_slice.h"
#include "engine/widgets/progress_timer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/fixture.h"

namespace engine {
namespace {

constexpr Color4 kNothing{0, 0, 0, 255};
constexpr Color4 kLeft{255, 0, 0, 255};
constexpr Color4 kRight{0, 255, 0, 255};
constexpr Color4 kOther{0, 0, 255, 255};

struct DrawingTest : EngineTest {
  /// A sprite of 100 x 100 points with halves of two colours.
  static Sprite* halves() {
    // Both rows are alike, so the row order does not matter. Two pixels at a scale of 0.02 make
    // 100 points, and without smoothing the colours meet in a sharp edge that exact comparisons
    // can rely on.
    const Color4 pixels[] = {kLeft, kRight, kLeft, kRight};
    auto* texture = make<Texture>();
    texture->initWithData(&pixels[0].r, {2, 2}, 0.02F);
    texture->setParameters({.smooth = false});
    return Sprite::createWithTexture(texture);
  }

  void draw(PixelSize size = {800, 480}) { image = director.capture(size); }
  Color4 at(float x, float y) const {
    const Point pixel = designToFrame({image.width, image.height}).apply(Point{x, y});
    return image.pixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  /// The smallest frame rectangle, in pixels, around those of `color`.
  Rect extentOf(Color4 color) const {
    // The bounds start inside out, so a colour that is absent gives a negative size: in a frame
    // 800 wide, the width is -1 - 800 + 1 = -800. The size checks then fail instead of passing by
    // chance.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.pixelAt(x, y) != color) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
  }

  Image image;
};

TEST_F(DrawingTest, ChildrenDrawByZThenByArrivalAndNegativeOnesBehindTheirParent) {
  Sprite* parent = add(halves(), {50, 50});
  // The layer covers x 0 to 200 and its parent 0 to 100. At 25 the parent hides it; at 150 it
  // stands alone.
  parent->addChild(ColorLayer::create(kOther, {200, 100}), -1);
  Node* first = add(ColorLayer::create(kLeft, {50, 50}), {300, 0});
  add(ColorLayer::create(kRight, {50, 50}), {300, 0});
  draw();
  EXPECT_EQ(at(25, 50), kLeft);
  EXPECT_EQ(at(150, 50), kOther);
  EXPECT_EQ(at(325, 25), kRight);

  // The z stays the same, but reordering counts as a new arrival, which puts this layer over its
  // sibling.
  scene->reorderChild(first, 0);
  draw();
  EXPECT_EQ(at(325, 25), kLeft);
}

TEST_F(DrawingTest, ANegativeScaleMirrorsTheSubtreeAndFlipAndTintOnlyThePicture) {
  Sprite* mirrored = add(halves(), {100, 100});
  Sprite* flipped = add(halves(), {300, 100});
  for (Sprite* sprite : {mirrored, flipped}) sprite->addChild(ColorLayer::create(kOther, {20, 20}));
  // The sprite covers x 50 to 150. Mirroring takes its child from the left corner to 130 to 150,
  // while the flipped sprite's child stays at 250 to 270.
  mirrored->setScaleX(-1);
  flipped->setFlipX(true);
  flipped->setColor({255, 128, 0});
  draw();
  EXPECT_EQ(at(75, 120), kRight);
  EXPECT_EQ(at(140, 60), kOther);
  // The tint multiplies: the green half has 255 in its second channel, and 255 * 128 / 255 leaves
  // 128.
  EXPECT_EQ(at(275, 120), (Color4{0, 128, 0, 255}));
  EXPECT_EQ(at(260, 60), kOther);

  flipped->setOpacity(128);
  draw();
  // After the flip the red half is on the right. Half opacity over black brings its 255 down to
  // about 128.
  EXPECT_NEAR(at(325, 120).r, 128, 2);
}

TEST_F(DrawingTest, ARotatedFrameStandsUpright) {
  // The last argument marks the frame as stored on its side, so drawing turns it by a quarter: the
  // texture's left half comes out at the bottom and its right half on top.
  add(Sprite::createWithTexture(halves()->getTexture(), {0, 0, 100, 100}, true), {50, 50});
  draw();
  EXPECT_EQ(at(50, 25), kLeft);
  EXPECT_EQ(at(50, 75), kRight);
}

// A quad joins the draw call of an earlier one of its texture when nothing drawn between them touches it, and the
// picture stays that of the order in which they were drawn.
TEST_F(DrawingTest, QuadsOfOneTextureShareADrawCallPastWhatTheyDoNotTouch) {
  Texture* texture = add(halves(), {50, 50})->getTexture();
  add(ColorLayer::create(kOther, {50, 50}), {300, 0});
  add(Sprite::createWithTexture(texture), {500, 300});
  // The second sprite touches nothing drawn since the first, so it joins that batch; the layer
  // makes the other.
  EXPECT_EQ(director.buildPicture({800, 480}).batches().size(), 2U);
  draw();
  EXPECT_EQ(at(25, 50), kLeft);
  EXPECT_EQ(at(480, 300), kLeft);
  EXPECT_EQ(at(325, 25), kOther);

  // This sprite covers x 250 to 350 and so overlaps the layer at 300 to 350. Joining the first
  // batch would put it underneath.
  add(Sprite::createWithTexture(texture), {300, 0});
  EXPECT_EQ(director.buildPicture({800, 480}).batches().size(), 3U) << "over the colour, so after it";
  draw();
  EXPECT_EQ(at(325, 25), kRight);
  EXPECT_EQ(at(480, 300), kLeft);
  EXPECT_EQ(at(275, 25), kLeft);
}

TEST_F(DrawingTest, TheClipIsInDesignPointsAtAnyFrameSize) {
  add(ScrollView::create({200, 100}), {100, 50})->getContainer()->addChild(ColorLayer::create(kLeft));
  // Drawn after the view and outside it, so a clip left switched on would cut it away.
  add(ColorLayer::create(kOther, {50, 50}), {700, 400});
  for (const PixelSize size : {PixelSize{800, 480}, PixelSize{1280, 600}}) {
    draw(size);
    // The view spans x 100 to 300 and y 50 to 150. The points lie 2 inside and 2 outside its
    // edges, which catches a clip that ignores the frame's scale or its bars.
    EXPECT_EQ(at(298, 148), kLeft);
    EXPECT_EQ(at(102, 52), kLeft);
    EXPECT_EQ(at(302, 148), kNothing);
    EXPECT_EQ(at(298, 152), kNothing);
    EXPECT_EQ(at(725, 425), kOther);
  }
}

TEST_F(DrawingTest, ALostTextureDrawsNothingUntilItIsRecreatedInPlace) {
  Image::filled({100, 100}, kOther).savePng(folder.path() / "blue.png");
  add(Sprite::create("blue.png"), {200, 50});
  add(halves(), {50, 50});
  draw();
  Texture::loseAll();
  draw();
  EXPECT_EQ(at(25, 50), kNothing);

  // One texture came from a file and the other from pixels in memory, and both must come back. The
  // sprites are left alone, since they still hold the same textures.
  for (TextureRecord* record : TextureRecord::all()) record->recreate();
  draw();
  EXPECT_EQ(at(45, 50), kLeft);
  EXPECT_EQ(at(200, 50), kOther);
}

TEST_F(DrawingTest, TimersAndNineSlicesShowTheRightPartsOfTheirPicture) {
  // 62.5 percent of a turn is 225 degrees, clockwise from the top. The point (30, 10) lies at
  // about 207 and shows; (10, 30) lies at about 243 and does not.
  add(ProgressTimer::create(halves()), {50, 50})->setPercentage(62.5F);
  ProgressTimer* bar = add(ProgressTimer::create(halves()), {250, 50});
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0});
  // The bar changes along x alone, from the left: 60 percent of x 200 to 300 ends at 260, at full
  // height.
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(60);
  // The 60 points left of the centre keep their size, so the colours still meet at 50. Plain
  // stretching to 400 would move that edge to 200.
  add(NineSlice::createWithFrame(halves()->getFrame(), {400, 100}), {200, 300})->setCenterRect({60, 10, 10, 10});
  draw();
  EXPECT_EQ(at(95, 95), kRight);
  EXPECT_EQ(at(30, 10), kLeft);
  EXPECT_EQ(at(10, 30), kNothing);
  EXPECT_EQ(at(255, 95), kRight);
  EXPECT_EQ(at(265, 50), kNothing);
  EXPECT_EQ(at(45, 300), kLeft);
  EXPECT_EQ(at(55, 300), kRight);
}

TEST_F(DrawingTest, ANineSlicesRibbonStandsAtItsOwnSizeOverThePanelThatLeavesItsRise) {
  const auto solid = [](Color4 color, Rect rect) {
    const Color4 pixels[] = {color, color, color, color};
    auto* texture = make<Texture>();
    texture->initWithData(&pixels[0].r, {2, 2}, 0.02F);
    return SpriteFrame::create(texture, rect);
  };
  // The panel covers x 0 to 400 and y 250 to 330, under a rise of 20; the ribbon's centre is 5 above its top edge.
  NineSlice* panel = add(NineSlice::createWithFrame(solid(kLeft, {0, 0, 100, 100}), {400, 100}), {200, 300});
  // The ribbon is 60 by 10 around (200, 335), so it covers x 170 to 230 and y 330 to 340; the
  // points below lie just inside and outside that.
  panel->setRibbon(solid(kRight, {0, 0, 60, 10}), 20, -5);
  draw();
  EXPECT_EQ(at(10, 325), kLeft);
  EXPECT_EQ(at(10, 338), kNothing) << "the panel leaves the rise";
  EXPECT_EQ(at(200, 332), kRight);
  EXPECT_EQ(at(174, 338), kRight);
  EXPECT_EQ(at(166, 338), kNothing) << "the ribbon keeps its own width";
  EXPECT_EQ(at(200, 343), kNothing);
  EXPECT_EQ(at(200, 326), kLeft);

  panel->setRibbon(nullptr, 20, -5);
  draw();
  EXPECT_EQ(at(10, 345), kLeft) << "without a ribbon the panel fills its size";
}

TEST_F(DrawingTest, TextIsRasterisedForTheFrameAndFillsItsMeasuredWidth) {
  const FontLabel* label = add(FontLabel::create("Hold the northern gate 中文 H", 20), {400, 240});
  for (const PixelSize size : {PixelSize{800, 480}, PixelSize{2000, 900}}) {
    draw(size);
    const auto quad = director.buildPicture(size).vertices();
    // The quad is as many pixels wide as its texture, so the text is drawn texel for pixel at both
    // sizes, not stretched.
    EXPECT_NEAR(quad[1].x - quad[0].x, director.buildPicture(size).batches()[0].texture->getPixelSize().width, 0.01);

    int rightmost = 0;
    // The rows around the middle of the frame cross the label. Its last letter, H, ends in an
    // upright stroke, so the rightmost bright pixel there marks the end of the text.
    for (int y = size.height * 9 / 20; y < size.height * 11 / 20; ++y) {
      for (int x = rightmost; x < size.width; ++x) rightmost = image.pixelAt(x, y).r > 64 ? x : rightmost;
    }
    EXPECT_NEAR(designToFrame(size).inverse().apply(Point{static_cast<float>(rightmost), 0}).x,
                label->getBoundingBox().maxX(), 2.5);
  }
}

TEST_F(DrawingTest, AnyWindowShowsTheDesignAtOneScaleBetweenBarsAndTouchesLandWhereThingsAreDrawn) {
  constexpr int kSide = 64;
  Image disc = Image::filled({kSide, kSide}, {});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Distances are taken from pixel centres, hence the 0.5. A disc shows unequal scaling at
      // once, as its width and height would differ.
      if (std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0) > kSide / 2.0) continue;
      std::copy_n(&kLeft.r, 4, &disc.pixels[static_cast<std::size_t>(y * kSide + x) * 4]);
    }
  }
  disc.savePng(folder.path() / "disc.png");
  auto* button = MenuItem::create(note("pressed"));
  button->setContentSize({100, 100});
  Sprite* face = Sprite::create("disc.png");
  // 100 / 64 enlarges the picture to fill the button's 100 points.
  face->setScale(100.0F / kSide);
  face->setPosition({50, 50});
  button->addChild(face);
  button->setPosition({600, 300});
  add(Menu::createAtOrigin({button}));
  add(ColorLayer::create(kOther, {kDesignSize.width + 200, 10}), {-100, 0});  // reaches past both edges

  for (const PixelSize size : {PixelSize{1260, 500}, PixelSize{640, 760}, PixelSize{1920, 1080}}) {
    SCOPED_TRACE(size.width);
    ASSERT_TRUE(window::open({.size = size, .headless = true, .mute = true}));
    draw(size);
    const Rect circle = extentOf(kLeft);
    EXPECT_NEAR(circle.size.width, circle.size.height, 1);
    // The smaller ratio lets the whole design fit; the other direction has room to spare, split
    // evenly into two bars.
    const float scale = std::min(size.width / kDesignSize.width, size.height / kDesignSize.height);
    EXPECT_NEAR(circle.size.width, 100 * scale, 2);
    const Rect floor = extentOf(kOther);  // cut where the design ends: the rest are bars
    EXPECT_NEAR(floor.size.width, kDesignSize.width * scale, 1);
    EXPECT_NEAR(floor.minX(), (size.width - floor.size.width) / 2, 1);

    // The click goes where the disc was found in the picture, not where the layout puts it. It
    // must be pumped from the window's queue before the frame that delivers it.
    window::queueClick(static_cast<int>(circle.center().x), static_cast<int>(circle.center().y));
    window::pumpEvents();
    frame();
    // Taking the trace empties it, so the next size has to earn its own press.
    EXPECT_EQ(takeTrace(), "pressed ");
  }
}

}  // namespace
}  // namespace engine
