#pragma once

#include <map>
#include <string>

#include "engine/scene/layer.h"

namespace tolvar {

/// Draws framed panels of any size from the small numbered pieces of one sheet, neighbours overlapping by one point.
class CursorPuzzle : public engine::Layer {
 public:
  struct Piece {
    std::string name;
    float rotation = 0;
  };
  struct Border {
    Piece topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
  };

  /// The pieces are the frames `prefix` + 1..`count` + ".png"; the sheet names its texture itself.
  static CursorPuzzle* create(const std::string& plist = "plist/texture.plist",
                              const std::string& texture = "plist/texture.png", const std::string& prefix = "",
                              int count = 40);
  bool init(const std::string& plist, const std::string& texture, const std::string& prefix, int count);

  // The primitives: (x, y) is the TOP-left corner. An unknown piece draws nothing.
  void drawPic(float x, float y, const Piece& piece);
  void drawHorizontalLine(float x, float y, float length, const Piece& piece);
  void drawVerticalLine(float x, float y, float length, const Piece& piece);
  void drawSquare(float x, float y, float width, float height, const std::string& name);
  void drawFrame(float x, float y, float width, float height, const Border& border);
  void drawNinePalaceGrid(float x, float y, float width, float height, const Border& border, const std::string& center);
  /// With one stretched piece as the inside.
  void drawNinePalaceGridExtend(float x, float y, float width, float height, const Border& border,
                                const std::string& center);

  // The styles: y is measured from the top of the screen, so -480 is its bottom.
  void show1(float x, float y) { drawOrnateCard(x, y, 270, 231); }
  void show2(float x, float y) { drawOrnateCard(x, y, 380, 370); }
  void show13(float x, float y) { drawOrnateCard(x, y, 347, 200); }
  void show3(float x, float y) { drawPanel(kSlab, x, y, 281, 299); }
  void show4(float x, float y) { drawPanel(kSlab, x, y, 286, 232); }
  void show11(float x, float y) { showM(x, y, 329, 132); }
  void show12(float x, float y) { infomationBackground(x, y, 235, 94); }
  void prompt1(float x, float y);
  void show(float x, float y, float w, float h);
  void showN(float x, float y, float w, float h) { drawPanel(kCard, x, y, w, h); }
  void ArmyFlagInfoBG(float x, float y, float w, float h) { drawPanel(kPlainCard, x, y, w, h); }
  void showM(float x, float y, float w, float h) { drawPanel(kPlate, x, y, w, h); }
  void infomationBackground(float x, float y, float w, float h) { drawPanel(kNote, x, y, w, h); }
  void showQ(float x, float y, float w, float h) { drawPanel(kBoard, x, y, w, h); }
  void showO(float x, float y, float w, float h) { drawPanel(kTabbedBoard, x, y, w, h); }
  void showP(float x, float y, float w, float h) { drawPanel(kTray, x, y, w, h); }
  void deepInfomationBackground(float x, float y, float w, float h) { drawPanel(kWell, x, y, w, h); }
  void deepInfomationWithFrameBackground(float x, float y, float w, float h) { drawPanel(kFramedWell, x, y, w, h); }
  void loginAndRegistration(float x, float y, float w, float h);
  void backgroundN(float x, float y, float w, float h) { drawOrnateBoard(kTabbedBoard, x, y, w, h); }
  void backgroundM(float x, float y, float w, float h) { drawOrnateBoard(kBoard, x, y, w, h); }
  void background0(float x, float y) { backgroundN(x, y, 699, 384); }
  void background1(float x, float y) { drawFullScreen(kTabbedBoard, x, y); }
  void background2(float x, float y) { drawFullScreen(kBoard, x, y); }

 private:
  /// Piece numbers. The corner and edge pieces are turned to fit each side.
  struct Style {
    int topLeft, corner, edge, center;
    int uprightBottomRight = 0;

    Border border() const;
  };
  static const Style kCard, kPlainCard, kSlab, kPlate, kNote, kBoard, kTabbedBoard, kTray, kWell, kFramedWell;

  /// A piece's size less the overlap; zero for an unknown one.
  engine::Size stepOf(const std::string& name) const;

  void drawPanel(const Style& style, float x, float y, float w, float h);
  void drawOrnament(int number, float x, float y, float rotation = 0);
  void drawOrnateCard(float x, float y, float w, float h);
  void drawOrnateBoard(const Style& style, float x, float y, float w, float h);
  void drawFullScreen(const Style& style, float x, float y);

  std::map<std::string, engine::Size> steps_;
};

}  // namespace tolvar
