#pragma once

#include "form.h"

#include <QPointer>

#include <functional>

namespace termiva::ui {

// What the shell needs of every window slot, whatever its window.
class AnyFormSlot {
public:
    virtual ~AnyFormSlot() = default;
    virtual bool isLoaded() const = 0;
    virtual void hideIfLoaded() = 0;
    // Asked before the window's close box closes it (Form::setCloseGuard).
    virtual void setCloseGuard(std::function<bool(Form*)> guard) = 0;
};

// Holds one window of the program: created and loaded on first use (a show,
// or the first touch of a control), kept while hidden, and unloaded by its
// close box, after which the next use loads it afresh.
template <typename F>
class FormSlot final : public AnyFormSlot {
public:
    using Factory = std::function<F*()>;
    using UnloadListener = std::function<void()>;

    FormSlot(Factory factory, UnloadListener onUnload)
        : m_factory(std::move(factory)), m_onUnload(std::move(onUnload))
    {
    }
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot() override { delete m_form.data(); }

    // The window, loaded (its load handler run) and otherwise as it was.
    F& get()
    {
        if (!m_form) {
            m_form = m_factory();
            m_form->setCloseHandler([this](Form*) { unload(); });
            m_form->setCloseGuard(m_closeGuard);
            m_form->ensureLoaded();
        }
        return *m_form;
    }
    F& operator()() { return get(); }

    // Loads when needed, then makes the window visible and activates it.
    void show()
    {
        F& form = get();
        form.show();
        form.raise();
        form.activateWindow();
    }

    bool isLoaded() const override { return !m_form.isNull(); }

    void hideIfLoaded() override
    {
        if (m_form)
            m_form->hide();
    }

    void setCloseGuard(std::function<bool(Form*)> guard) override { m_closeGuard = std::move(guard); }

    void unload()
    {
        if (!m_form)
            return;
        F* form = m_form.data();
        m_form = nullptr;
        form->hide();
        form->deleteLater();  // the close event that unloads it is still running
        m_onUnload();
    }

private:
    Factory m_factory;
    UnloadListener m_onUnload;
    std::function<bool(Form*)> m_closeGuard;
    QPointer<F> m_form;
};

}  // namespace termiva::ui
