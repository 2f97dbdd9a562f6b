#pragma once

#include "design_field.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace termiva {

// Why a calculation cannot go on, in the Czech words the user is shown.
struct Problem {
    std::string message;
    // The heater window's parameter check said no: the design's values are
    // in range but do not go together (heating, temperatures).
    bool failedCheck = false;
    // The fields it concerns: one, both of two that do not go together
    // (rows that do not follow, overlapping blocks), or none.
    std::vector<DesignField> fields = {};
    friend bool operator==(const Problem&, const Problem&) = default;
};

// A problem about the given fields of a design.
inline Problem fieldProblem(std::string message, std::vector<DesignField> fields)
{
    Problem problem{std::move(message)};
    problem.fields = std::move(fields);
    return problem;
}

// A message box shows the core's messages after a blank; a line of text
// (the calculator's, the page's) shows them without it.
inline std::string_view withoutLeadingBlank(std::string_view message)
{
    return message.starts_with(' ') ? message.substr(1) : message;
}

// Either the value of a step or the problem that stopped it.
template <typename T> class Outcome {
public:
    Outcome(T value) : m_state(std::move(value)) {}
    Outcome(Problem problem) : m_state(std::move(problem)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_state); }
    T& value() & { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const Problem& problem() const { return std::get<Problem>(m_state); }

private:
    std::variant<T, Problem> m_state;
};

}  // namespace termiva
