// A hand-written C++ director: what a director override costs at least.
// The C++ limit calls it directly; the managed limit through direct.cpp.
#pragma once
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyTracker.h"

class HandTracker : public CVyTracker {
 public:
  typedef void* (*NameDelegate)();
  typedef unsigned (*EagerDelegate)(const void*);
  NameDelegate name = nullptr;
  EagerDelegate eager = nullptr;
  void Update(CVyView*, CVyHitTestInfo*) override {}
  void DrawTracker(CVyView*, CVyViewDrawContext*) override {}
  const CVyString& GetName() const override {
    if (!name) return CVyTracker::GetName();
    return *static_cast<const CVyString*>(name());
  }
  bool IsEager(const CVyHitTestInfo* hit) const override {
    if (!eager) return CVyTracker::IsEager(hit);
    return eager(hit) != 0;
  }
};
