#pragma once
// The application object and the screen, one each (`Application`, `Screen`).
//
// CreateForm stores the new form in the caller's instance pointer before the
// form's constructor body runs (a form's constructor may reach itself through
// its global), and the first form created is the main form once its
// constructor has returned. The application owns the forms it creates.

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "vcl/form.h"

namespace vcl {

class Peer;
class TTimer;

class TApplication {
  public:
    TApplication() = default;
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    std::string Title;
    std::string HelpFile;
    // F1 and the menu's help: the help context asked for. Unset: nothing opens.
    std::function<void(int context)> OnHelp;

    void Initialize() {}

    template <class F, class... Args>
    void CreateForm(F*& instance, Args&&... args) {
        static_assert(std::is_base_of_v<TForm, F>, "CreateForm makes forms");
        void* memory = ::operator new(sizeof(F));
        instance = static_cast<F*>(memory);  // the global names the form while it is built
        F* form = nullptr;
        try {
            form = new (memory) F(std::forward<Args>(args)...);
        } catch (...) {  // the caller's exception guard reports it
            instance = nullptr;
            ::operator delete(memory);
            throw;
        }
        instance = form;
        adoptForm(std::unique_ptr<TForm>(form));
    }

    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Shows the main form and runs the main loop until the main form closes
    // or Terminate is called. Without a main form it returns at once.
    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Lets the peer handle pending events (a no-op headless).
    void ProcessMessages();

    void Minimize();
    void Restore() { minimized_ = false; }
    bool Minimized() const { return minimized_; }

    // The exception guard's message box: `message` with the application's
    // title as caption.
    void ShowException(const std::string& message);
    // Opens help topic `context` through OnHelp; false when it is 0 or unset.
    bool HelpContext(int context);

    // The toolkit that mirrors the model; null: headless (a built-in loop
    // that ends at once, see HeadlessPeer for one a test can drive). The
    // peer is told of every existing timer when it is set. A peer removes
    // itself (SetPeer(nullptr)) before it is destroyed.
    void SetPeer(Peer* peer);
    Peer* GetPeer() const { return peer_; }

    const std::vector<TTimer*>& Timers() const { return timers_; }

    // Destroys the forms, forgets the main form and the peer, clears
    // Terminated and Minimized (tests; and the program's end).
    void Reset();

    // Bookkeeping of the model itself.
    void registerTimer(TTimer* timer);
    void unregisterTimer(TTimer* timer);
    void timerChanged(TTimer* timer);
    void formCreated(TForm* form);
    void formDestroyed(TForm* form);
    // Runs a loop until `done` (the peer's, or the headless fallback).
    void runLoop(const std::function<bool()>& done);

  private:
    void adoptForm(std::unique_ptr<TForm> form);
    std::vector<std::unique_ptr<TForm>> owned_;
    std::vector<TForm*> forms_;
    std::vector<TTimer*> timers_;
    TForm* mainForm_ = nullptr;
    Peer* peer_ = nullptr;
    bool terminated_ = false;
    bool minimized_ = false;
};

// The full size of the screen (not the work area). The peer sets it from
// the real screen; tests set it themselves.
class TScreen {
  public:
    int Width = 1024;
    int Height = 768;
};

extern TApplication Application;
extern TScreen Screen;

}  // namespace vcl
