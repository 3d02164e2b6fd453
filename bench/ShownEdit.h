#pragma once
// The text edits the Qt benchmarks load documents into: one of each kind,
// shown at a normal window size for the whole run, and laid out in full
// the way a view's scroll bar needs it.

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>

namespace solvane::bench {

template <typename TEdit>
TEdit& Shown() {
  static TEdit* edit = [] {
    auto* control = new TEdit;
    control->resize(800, 600);
    control->show();
    return control;
  }();
  return *edit;
}

inline void LayOut(QTextEdit& edit) {
  benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
  benchmark::DoNotOptimize(edit.document()->pageCount());
}

}  // namespace solvane::bench
