// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which control of a template shows which field of its transfer record: the records list
// their fields in the order in which each dialog creates its controls, which is not always
// the order of the template.
#include <span>

namespace sudko::darstellung {

// The control ids of template `vorlage`, in the order of its record's fields; empty for a
// template without a record.
std::span<const int> feldSteuerelemente(int vorlage);

} // namespace sudko::darstellung
