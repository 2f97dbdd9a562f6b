#pragma once

#include <QString>

#include <map>

namespace termiva::ui {

// "cas(3)": the object name of element 3 of the control array "cas".
inline QString controlName(const QString& name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

// Controls that share one name, addressed by index; indices need not be
// contiguous (rows 14 to 16 of a grid may start later than the rest).
template <typename Control>
class ControlArray {
public:
    void add(int index, Control* control) { m_controls[index] = control; }
    bool contains(int index) const { return m_controls.count(index) != 0; }
    // nullptr for an index the array does not have.
    Control* operator[](int index) const
    {
        const auto it = m_controls.find(index);
        return it == m_controls.end() ? nullptr : it->second;
    }
    auto begin() const { return m_controls.begin(); }
    auto end() const { return m_controls.end(); }

private:
    std::map<int, Control*> m_controls;
};

}  // namespace termiva::ui
