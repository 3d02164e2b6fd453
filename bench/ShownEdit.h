#pragma once
// The text edits the Qt benchmarks load documents into: one of each kind,
// shown at a normal window size for the whole run, and laid out in full
// the way a view's scroll bar needs it.

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>
#include <utility>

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

// Qt's own fastest way to show a document: `insert` fills a fresh one,
// which gets the edit's width and is handed over and laid out. The document
// before is freed after the next hand-over, as a control frees its old one.
template <typename Insert>
void ShowFreshDocuments(benchmark::State& state, QTextEdit& edit, Insert insert) {
  std::unique_ptr<QTextDocument> previous;
  for (auto _ : state) {
    auto document = std::make_unique<QTextDocument>();
    insert(*document);
    document->setTextWidth(edit.viewport()->width());
    edit.setDocument(document.get());
    LayOut(edit);
    previous = std::move(document);
  }
  state.counters["blocks"] = edit.document()->blockCount();
  edit.setDocument(nullptr);
}

}  // namespace solvane::bench
