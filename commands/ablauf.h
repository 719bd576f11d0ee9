// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command's flow: a coroutine that stops at every step that shows something (a message
// box, a dialog, a file choice) and goes on with the player's answer. The rules never wait
// for a player; a front end drives the flow step by step, each in its own way: the desktop
// and the runner at once through their user-interface services (durchlaufen), the page one
// step per call from its script. A flow may wait for another flow, whose steps then surface
// to whoever drives the outermost one.
#include "game/oberflaeche.h"
#include "game/transfer.h"
#include "game/vorlage.h"

#include <cstddef>
#include <exception>
#include <string_view>
#include <utility>
#include <variant>

// The coroutine library: the standard one, or where the C++ library has only its draft (the
// one Emscripten brings), that.
#if __has_include(<coroutine>)
#include <coroutine>
namespace sudko::koroutine {
using std::coroutine_handle;
using std::suspend_always;
} // namespace sudko::koroutine
#else
#include <experimental/coroutine>
// The compiler knows the draft too, and says so at every co_await.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace sudko::koroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace sudko::koroutine
#endif

namespace sudko {

// The texts of a step point into the flow that shows it (or into the string table) and
// hold while the flow waits at the step.

// A message box; answered with IDOK, or IDYES or IDNO for a question.
struct Meldungsschritt {
    std::string_view text, titel;
    Meldungsart art;
};

// A modal dialog on a template with its transfer record (null for the About box); `titel`
// replaces the template's caption when it is not empty. Answered with the button that
// closed it; with IDOK the front end has copied the controls into the record first.
struct Dialogschritt {
    Vorlage vorlage;
    Transfersatz* satz;
    std::string_view titel;
};

// The open and the save file dialog on the file-dialog settings. Answered with IDOK once
// the front end has set daten->dateiname to the chosen name, otherwise with IDCANCEL.
struct Oeffnenschritt {
    FileDaten* daten;
};
struct Speichernschritt {
    FileDaten* daten;
};

using Schritt = std::variant<Meldungsschritt, Dialogschritt, Oeffnenschritt, Speichernschritt>;

class [[nodiscard]] Ablauf {
public:
    struct promise_type;
    using Griff = koroutine::coroutine_handle<promise_type>;

    // Every flow is resumed by the outermost one's driver, never by another flow: a flow
    // that waits for another stops, the driver runs the inner one, and when that one ends,
    // the driver goes on with the outer one. No resumption nests in another, so the stack
    // stays flat however many flows follow each other (and no tail calls are needed).
    struct promise_type {
        // The outermost flow, whose driver answers every step, and what it is waiting for:
        // the flow stopped at a step (the innermost), the step and the answer; or the inner
        // flow to run next.
        promise_type* wurzel = this;
        Griff wartend;
        Griff naechster;
        const Schritt* schritt = nullptr;
        int antwort = 0;
        // The flow that waits for this one, run again when it ends.
        Griff fortsetzung;
        std::exception_ptr fehler;
        bool begonnen = false;

        Ablauf get_return_object() { return Ablauf(Griff::from_promise(*this)); }
        koroutine::suspend_always initial_suspend() noexcept { return {}; }
        koroutine::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fehler = std::current_exception(); }

        // A step: the flow stops until the driver answers.
        struct Warten {
            Schritt schritt;
            promise_type* wurzel = nullptr;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Griff g) noexcept {
                wurzel = g.promise().wurzel;
                wurzel->wartend = g;
                wurzel->schritt = &schritt;
            }
            int await_resume() const noexcept { return wurzel->antwort; }
        };
        Warten await_transform(Schritt s) { return Warten{s, nullptr}; }
        // Another flow: it runs in this one's place, its steps answered by this one's driver.
        Ablauf&& await_transform(Ablauf&& innen) noexcept { return std::move(innen); }

        // The frames come from a small store of their own: a month, which goes as a flow,
        // allocates nothing once the first month has run.
        static void* operator new(std::size_t groesse);
        static void operator delete(void* p, std::size_t groesse) noexcept;
    };

    // The flow that shows nothing and is finished at once.
    Ablauf() noexcept = default;
    Ablauf(Ablauf&& a) noexcept : griff_(std::exchange(a.griff_, {})) {}
    Ablauf& operator=(Ablauf&& a) noexcept {
        if (this != &a) {
            if (griff_) griff_.destroy();
            griff_ = std::exchange(a.griff_, {});
        }
        return *this;
    }
    Ablauf(const Ablauf&) = delete;
    Ablauf& operator=(const Ablauf&) = delete;
    // A flow may be dropped at any step: what it holds is released, and the game stays as
    // the steps so far have left it.
    ~Ablauf() {
        if (griff_) griff_.destroy();
    }

    // Whether the flow has ended; a flow that has not begun runs up to its first step.
    bool fertig() const {
        anlaufen();
        return !griff_ || griff_.done();
    }
    // The step the flow waits at; only while it is not finished.
    const Schritt& schritt() const {
        anlaufen();
        return *griff_.promise().schritt;
    }
    // Answers the step and runs the flow up to its next step or its end; a finished flow
    // takes no answer.
    void antworte(int knopf) {
        if (fertig()) return;
        promise_type& p = griff_.promise();
        p.antwort = knopf;
        p.schritt = nullptr;
        laufen(std::exchange(p.wartend, {}));
    }

    // Waited for in another flow, before it has begun.
    auto operator co_await() && noexcept {
        struct Warten {
            Griff innen;
            bool await_ready() const noexcept { return !innen || innen.done(); }
            void await_suspend(Griff aussen) noexcept {
                promise_type* wurzel = aussen.promise().wurzel;
                innen.promise().wurzel = wurzel;
                innen.promise().fortsetzung = aussen;
                wurzel->naechster = innen;
            }
            void await_resume() const {
                if (innen && innen.promise().fehler) std::rethrow_exception(innen.promise().fehler);
            }
        };
        return Warten{griff_};
    }

private:
    explicit Ablauf(Griff g) : griff_(g) {}

    void anlaufen() const {
        if (griff_ && !griff_.promise().begonnen) {
            griff_.promise().begonnen = true;
            laufen(griff_);
        }
    }
    // Runs flow `g` and whatever follows it up to the next step or the end.
    void laufen(Griff g) const {
        promise_type& wurzel = griff_.promise();
        for (;;) {
            g.resume();
            if (wurzel.naechster)
                g = std::exchange(wurzel.naechster, {});
            else if (g.done() && g.promise().fortsetzung)
                g = g.promise().fortsetzung;
            else
                break;
        }
        if (griff_.done() && wurzel.fehler)
            std::rethrow_exception(std::exchange(wurzel.fehler, {}));
    }

    Griff griff_{};
};

// Drives a flow through the user-interface services, as the desktop program and the runner
// show its steps: each answer is given once the service has returned, with the flow
// stopped, so that a service that throws (the runner's, at a line of its script it cannot
// play) unwinds no frame of the rules, only the caller's, and drops the flow. Always
// inlined, so that it is compiled as the caller is: the runner's code handles exceptions,
// the rules may be compiled without.
[[gnu::always_inline]] inline void durchlaufen(Ablauf&& ablauf, Oberflaeche& ui) {
    Ablauf a = std::move(ablauf);
    while (!a.fertig()) {
        const Schritt& s = a.schritt();
        int knopf;
        if (const auto* m = std::get_if<Meldungsschritt>(&s))
            knopf = ui.meldung(m->text, m->titel, stilVon(m->art));
        else if (const auto* d = std::get_if<Dialogschritt>(&s))
            knopf = ui.dialog(d->vorlage, d->satz, d->titel);
        else if (const auto* o = std::get_if<Oeffnenschritt>(&s))
            knopf = ui.dateiOeffnen(*o->daten) ? IDOK : IDCANCEL;
        else
            knopf = ui.dateiSpeichern(*std::get<Speichernschritt>(s).daten) ? IDOK : IDCANCEL;
        a.antworte(knopf);
    }
}

} // namespace sudko
