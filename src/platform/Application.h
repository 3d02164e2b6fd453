#pragma once
// The application object: an error that reaches the event loop from a
// handler is shown in a message box with its text, and the program goes on.

#include <QApplication>
#include <stdexcept>
#include <type_traits>

namespace solvane {

// The silent abort: ends a command without a message.
class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("Operation aborted") {}
};

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the error's text as the general error handler does.
  static void ShowException(const std::exception& error);
};

// Runs a handler under the general error handler. Handlers wired to Qt's
// signals go through this, so that no exception unwinds through Qt's frames.
template <typename Handler>
void RunHandler(Handler&& handler) {
  try {
    handler();
  } catch (const EAbort&) {
  } catch (const std::exception& error) {
    TApplication::ShowException(error);
  }
}

// A handler for a signal or a control's event, run under the general error
// handler. It takes the arguments of the signal or event, or none.
template <typename Handler>
auto Guarded(Handler handler) {
  return [handler](auto&&... arguments) {
    RunHandler([&] {
      if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)&...>) {
        handler(arguments...);
      } else {
        handler();
      }
    });
  };
}

}  // namespace solvane
