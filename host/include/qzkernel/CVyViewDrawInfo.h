// What a view draws with. Only the draw decoration is declared so far.
#pragma once

class CVyViewDrawInfo {
 public:
  enum DrawDecoration {
    kDecorationNone = 0,
    kDecorationHighlight = 1,
    kDecorationDashed = 2
  };
};
