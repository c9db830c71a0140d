// The panel styles. Every y in this file is measured from the top of the screen.

#include "ui/widgets/cursor_puzzle.h"

namespace tolvar {
namespace {

// Added to a style's y to get the layer's y, which counts from the bottom.
constexpr float kTop = engine::kDesignSize.height;
constexpr engine::Point kBoardInset{50, -72};

enum Ornament {
  kCardSide = 9,
  kCardFoot = 10,
  kCardHead = 12,
  kLoginRight = 29,
  kLoginLeft = 30,
  kBoardFoot = 33,
  kBoardSide = 34,
  kBoardHead = 35
};

// There is no prefix here, so these names match the table only if init ran with an empty prefix.
// The styles use numbers up to 40, so a smaller count leaves some pieces undrawn.
std::string pieceName(int number) { return std::to_string(number) + ".png"; }

}  // namespace

// Top-left corner, other corners, edges, inside, and a bottom-right corner of its own.
const CursorPuzzle::Style CursorPuzzle::kCard{6, 6, 7, 8, 11};
// With no fifth number uprightBottomRight stays 0, and the shared corner turned by 180 degrees is
// used, where kCard has piece 11 upright.
const CursorPuzzle::Style CursorPuzzle::kPlainCard{6, 6, 7, 8};
const CursorPuzzle::Style CursorPuzzle::kSlab{17, 17, 18, 8};
const CursorPuzzle::Style CursorPuzzle::kPlate{13, 13, 15, 14};
const CursorPuzzle::Style CursorPuzzle::kNote{19, 19, 20, 20};
const CursorPuzzle::Style CursorPuzzle::kBoard{31, 31, 32, 8};
const CursorPuzzle::Style CursorPuzzle::kTabbedBoard{36, 31, 32, 8};
const CursorPuzzle::Style CursorPuzzle::kTray{38, 38, 39, 40};
const CursorPuzzle::Style CursorPuzzle::kWell{37, 37, 5, 5};
const CursorPuzzle::Style CursorPuzzle::kFramedWell{16, 3, 4, 5};

// One corner and one edge picture serve all sides: the corner is stored as a top-left one and the
// edge as a top one, and each is turned in steps of 90 degrees. The top-left corner has its own
// number and stays unturned.
CursorPuzzle::Border CursorPuzzle::Style::border() const {
  const std::string cornerName = pieceName(corner);
  const std::string edgeName = pieceName(edge);
  return {.topLeft = {pieceName(topLeft), 0},
          .top = {edgeName, 0},
          .topRight = {cornerName, 90},
          .left = {edgeName, 270},
          .right = {edgeName, 90},
          .bottomLeft = {cornerName, 270},
          .bottom = {edgeName, 180},
          .bottomRight = uprightBottomRight ? Piece{pieceName(uprightBottomRight), 0} : Piece{cornerName, 180}};
}

void CursorPuzzle::prompt1(float x, float y) {
  // drawFrame works in the layer's coordinates, so kTop is added here. drawPanel and drawOrnament
  // add it themselves and must be given the plain y. The style's centre is 0 because a bare frame
  // never reads it.
  drawFrame(x, kTop + y, 458, 222, Style{3, 3, 4, 0}.border());
  drawPanel(kCard, x + 11, y - 9, 438, 203);
  drawOrnament(kCardHead, x + 188, y - 9);
  drawOrnament(kCardHead, x + 317, y - 9);
  drawOrnament(kCardSide, x + 402, y - 74, 180);
  drawOrnament(kCardFoot, x + 89, y - 165);
}

void CursorPuzzle::show(float x, float y, float w, float h) {
  drawPanel(kCard, x, y, w, h);
  drawOrnament(kCardHead, x + 4 * w / 10, y);
  // The offset grows with the panel: 92 points down at height 386, 46 at height 193.
  drawOrnament(kCardSide, x, y - 92 * h / 386);
  // Adding the piece's own step to the bottom line makes the ornament end flush with the card.
  drawOrnament(kCardFoot, x + 74, y - h + stepOf(pieceName(kCardFoot)).height);
}

void CursorPuzzle::loginAndRegistration(float x, float y, float w, float h) {
  // The outer plate frame starts 5 points up and to the left and is 10 larger each way, which
  // leaves a rim of 5 all round.
  drawFrame(x - 5, kTop + y + 5, w + 10, h + 10, kPlate.border());
  drawPanel({23, 23, 24, 25}, x, y, w, h);
  // The inner panel scales with the outer one. For 400 by 350 it starts 10 in and 40 down and
  // measures 380 by 300, leaving 10 points at the right and at the bottom.
  drawPanel({26, 26, 27, 28}, x + w / 40, y - 4 * h / 35, w - w / 20, h - h / 7);
  drawOrnament(kLoginLeft, x + 30, y - 60);
  drawOrnament(kLoginRight, x + 325, y - 45);
}

void CursorPuzzle::drawPanel(const Style& style, float x, float y, float w, float h) {
  drawNinePalaceGrid(x, kTop + y, w, h, style.border(), pieceName(style.center));
}

void CursorPuzzle::drawOrnament(int number, float x, float y, float rotation) {
  drawPic(x, kTop + y, {pieceName(number), rotation});
}

void CursorPuzzle::drawOrnateCard(float x, float y, float w, float h) {
  drawPanel(kCard, x, y, w, h);
  drawOrnament(kCardHead, x + 159, y);
  drawOrnament(kCardSide, x, y - 92);
  drawOrnament(kCardFoot, x + 74, y - h + 47);
}

void CursorPuzzle::drawOrnateBoard(const Style& style, float x, float y, float w, float h) {
  drawPanel(style, x + kBoardInset.x, y + kBoardInset.y, w, h);
  drawOrnament(kBoardHead, x + 6 * w / 7, y + kBoardInset.y);
  // Taking kTop off cancels the one drawOrnament adds, so this height counts up from the layer's
  // bottom: with y 0 and h 384 the ornament's top is at 288.
  drawOrnament(kBoardSide, x + kBoardInset.x, y - kTop + 3 * h / 4);
  drawOrnament(kBoardFoot, x + 2 * w / 7, y - h - 9);
}

void CursorPuzzle::drawFullScreen(const Style& style, float x, float y) {
  // The backdrop goes in first, under the board, with piece 5 stretched over the whole design
  // size. The board keeps its fixed size of 699 by 384, and the ornament offsets below are fixed
  // to match it.
  drawNinePalaceGridExtend(x, kTop + y, engine::kDesignSize.width, engine::kDesignSize.height,
                           Style{1, 1, 2, 0}.border(), pieceName(5));
  drawPanel(style, x + kBoardInset.x, y + kBoardInset.y, 699, 384);
  drawOrnament(kBoardHead, x + 612, y + kBoardInset.y);
  drawOrnament(kBoardSide, x + kBoardInset.x, y - 177);
  drawOrnament(kBoardFoot, x + 141, y - 393);
}

}  // namespace tolvar
