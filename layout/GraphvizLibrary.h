#pragma once
// Graphviz's libraries, loaded when the first layout or DOT import needs them rather than
// linked: a program then starts without them (about half a megabyte mapped).
#include <graphviz/color.h>
#include <graphviz/gvc.h>

// The graph library resolves colour names (X11's several hundred, numbered variants and
// schemes included) with this function; it is exported but not declared in its headers.
extern "C" int colorxlate(char* str, gvcolor_t* color, color_type_t target_type);

namespace tarnwick {

// The Graphviz functions the layouts and the DOT reader call (the graph library's come
// with the layout library it needs).
#define TARNWICK_GRAPHVIZ_FUNCTIONS(X)                                                                     \
  X(agattr) X(agclose) X(agedge) X(agfstnode) X(agfstout) X(agfstsubg) X(agget) X(aghtmlstr) X(agisdirected) \
  X(agmemread) X(agnameof) X(agnedges) X(agnnodes) X(agnode) X(agnxtattr) X(agnxtnode) X(agnxtout)          \
  X(agnxtsubg) X(agopen) X(agreadline) X(agreseterrors) X(agsafeset) X(agseterr) X(agseterrf) X(agxget)     \
  X(agxset) X(colorxlate) X(gvContext) X(gvFreeContext) X(gvFreeLayout) X(gvLayout)

// Each function under its own name (GraphvizLibrary().agopen(...)), and the description
// of a directed graph that agopen takes.
struct TGraphvizLibrary {
#define TARNWICK_GRAPHVIZ_MEMBER(AName) decltype(&::AName) AName = nullptr;
  TARNWICK_GRAPHVIZ_FUNCTIONS(TARNWICK_GRAPHVIZ_MEMBER)
#undef TARNWICK_GRAPHVIZ_MEMBER
  const Agdesc_t* Agdirected = nullptr;
};

// Loads Graphviz the first time; raises Exception when it is missing or lacks a function.
const TGraphvizLibrary& GraphvizLibrary();

}  // namespace tarnwick
