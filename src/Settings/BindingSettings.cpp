// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings/BindingSettings.h"

#include "Common/Log.h"
#include "Control/BindingText.h"
#include "Control/Bindings.h"
#include "Settings/Settings.h"
#include "Text/Tr.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Replaces the default bindings of the controls named in the settings entries, then warns of
// bindings shared within a screen. An entry goes through name lookup, parsing and replacement in
// turn; one that fails either of the first two is logged and skipped, with bindings untouched.
// Clashes are looked for in a second pass, once the entries are in place, because a later entry
// can still move a control off a key that an earlier one took.
const std::string kPrefix = "bind_";

// The controls each screen reads: a binding shared by two of them is a
// clash the player should know of; one shared between screens is not.
const Action kHangarActions[] = {
    Action::Leave,        Action::Launch,        Action::NextShip,  Action::PreviousShip,
    Action::NextPilot,    Action::PreviousPilot, Action::NextLevel, Action::PreviousLevel,
    Action::PointForward, Action::PointBack,     Action::Mute,      Action::Fullscreen,
    Action::Help,         Action::NewPilot,      Action::Reload,    Action::Options,
};
// Leave, Mute, Fullscreen, Help and Options stand in both lists, so a binding for one of them is
// checked against both screens.
const Action kMissionActions[] = {
    Action::FireGun,     Action::FireCutter, Action::FireDisper, Action::FireProtoSeeker,
    Action::FireMissile, Action::FireBrexit, Action::FireHecto,  Action::FireSniper,
    Action::FireAll,     Action::Leave,      Action::Pause,      Action::Mute,
    Action::Fullscreen,  Action::Help,       Action::SteerUp,    Action::SteerDown,
    Action::Options,
};

// The clicks over the hangar's panels share the buttons of nothing else
// there; these two pairs are the game's own and never a clash.
bool sameScreenPair(Action a, Action b) {
    return (a == Action::FireGun && b == Action::PointForward) ||
           (a == Action::FireCutter && b == Action::PointBack);
}

// A clash already said, as the two controls and the binding they share.
struct Clash {
    Action first;
    Action second;
    Binding binding;
};

template <std::size_t N>
void addClashes(const Action (&screen)[N], Action changed, const Binding& binding,
                const Bindings& bindings, std::vector<Action>& clashes) {
    // A control the screen does not read cannot clash there: Launch is checked against the
    // hangar's list only.
    if (std::find(std::begin(screen), std::end(screen), changed) == std::end(screen)) {
        return;
    }
    for (const Action other : screen) {
        if (other == changed || sameScreenPair(changed, other) || sameScreenPair(other, changed)) {
            continue;
        }
        const std::vector<Binding>& list = bindings.of(other);
        // Two controls that are both in both lists meet twice; the second search keeps a single
        // entry, at its place in the hangar's order.
        if (std::find(list.begin(), list.end(), binding) != list.end() &&
            std::find(clashes.begin(), clashes.end(), other) == clashes.end()) {
            clashes.push_back(other);
        }
    }
}

// Logs a clash once, whichever of its two controls comes first. With the gun and pause both
// rebound to one key, the gun's turn logs the pair and adds it to said, and pause's turn finds it
// there with the sides swapped. The binding is part of the match, so two shared keys give two
// lines.
void reportClashes(Action changed, const Binding& binding, const Bindings& bindings,
                   const std::string& place, std::vector<Clash>& said) {
    for (const Action other : clashingActions(bindings, changed, binding)) {
        const bool already = std::any_of(said.begin(), said.end(), [&](const Clash& c) {
            return c.binding == binding && ((c.first == changed && c.second == other) ||
                                            (c.first == other && c.second == changed));
        });
        if (!already) {
            said.push_back({changed, other, binding});
            Log::line(trf("%1: %2 of %3 is also %4's", {place, BindingText::format(binding),
                                                        actionName(changed), actionName(other)}));
        }
    }
}

} // namespace

std::vector<Action> clashingActions(const Bindings& bindings, Action action,
                                    const Binding& binding) {
    std::vector<Action> clashes;
    addClashes(kHangarActions, action, binding, bindings, clashes);
    addClashes(kMissionActions, action, binding, bindings, clashes);
    return clashes;
}

void applyBindingSettings(const Settings& settings, Bindings& bindings) {
    const auto& entries = settings.bindings();
    std::vector<Action> rebound;
    std::vector<std::string> places;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string& name = entries[k].first;
        const std::string place = settings.bindingPlace(k);
        Action action = Action::Count;
        // The prefix is tested first, so substr never starts beyond the end of a shorter name.
        if (name.compare(0, kPrefix.size(), kPrefix) != 0 ||
            !actionByName(name.substr(kPrefix.size()).c_str(), action)) {
            Log::line(trf("%1: unknown control \"%2\", ignored", {place, name}));
            continue;
        }
        std::vector<Binding> list;
        std::string why;
        if (!BindingText::parse(entries[k].second, list, why)) {
            Log::line(trf("%1: %2 for %3, keeping its default", {place, why, actionName(action)}));
            continue;
        }
        // Cleared only after the whole list has parsed, so a mistake at its end cannot leave the
        // control half replaced.
        bindings.clear(action);
        for (const Binding& binding : list) {
            bindings.bind(action, binding);
        }
        // Kept in step with places: the same index gives the control and the entry to name in its
        // clash.
        rebound.push_back(action);
        places.push_back(place);
    }
    std::vector<Clash> said;
    for (std::size_t k = 0; k < rebound.size(); ++k) {
        for (const Binding& binding : bindings.of(rebound[k])) {
            reportClashes(rebound[k], binding, bindings, places[k], said);
        }
    }
}
