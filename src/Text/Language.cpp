// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text/Language.h"

#include "Common/Log.h"
#include "Text/Catalog.h"
#include "Text/EmbeddedCatalogs.h"
#include "Text/Tr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>

namespace {

// Code and catalog are set together, and chosen() goes by the catalog pointer alone. The catalog
// is not owned here: it belongs to catalogOf's table or to the caller of useCatalog.
struct State {
    std::string code;
    Language::Choice choice = Language::Choice::None;
    const Catalog* catalog = nullptr;
};

// Built on the first call, so it is ready even for code that runs during static initialization.
State& state() {
    static State current;
    return current;
}

std::string lowered(std::string word) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 0x7F can be as plain char.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

// The language part of a locale name: "fr" of "fr_FR.UTF-8@euro".
std::string languageOfLocale(const std::string& locale) {
    // Without any separator, find_first_of gives npos and substr keeps the whole name: "C" becomes
    // "c".
    const std::size_t end = locale.find_first_of("_.@");
    return lowered(locale.substr(0, end));
}

const char* firstSet(const char* lcAll, const char* lcMessages, const char* lang) {
    const std::initializer_list<const char*> values = {lcAll, lcMessages, lang};
    const auto* found = std::find_if(values.begin(), values.end(), [](const char* value) {
        // An empty variable counts as unset: with LC_ALL="" and LANG="fr_FR.UTF-8", the result
        // comes from LANG.
        return value != nullptr && value[0] != '\0';
    });
    return found != values.end() ? *found : nullptr;
}

} // namespace

namespace Language {

std::optional<Choice> parseChoice(const std::string& word) {
    const std::string key = lowered(word);
    if (key == "none") {
        return Choice::None;
    }
    if (key == "fr") {
        return Choice::French;
    }
    if (key == "en") {
        return Choice::English;
    }
    if (key == "auto") {
        return Choice::Auto;
    }
    return std::nullopt;
}

const char* wordOf(Choice choice) {
    switch (choice) {
    case Choice::None:
        return "none";
    case Choice::French:
        return "fr";
    case Choice::English:
        return "en";
    case Choice::Auto:
        return "auto";
    }
    return "none";
}

std::string resolve(Choice choice, const char* lcAll, const char* lcMessages, const char* lang) {
    switch (choice) {
    case Choice::None:
        return "";
    case Choice::French:
        return "fr";
    case Choice::English:
        return "en";
    case Choice::Auto:
        break;
    }
    const char* locale = firstSet(lcAll, lcMessages, lang);
    const std::string code = locale != nullptr ? languageOfLocale(locale) : "";
    return code == "fr" ? "fr" : "en";
}

std::string resolve(Choice choice) {
    return resolve(choice, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void choose(Choice choice) {
    // use() records the choice that matches the code, so Auto resolved to "fr" would read back as
    // French. The caller's choice is therefore put back afterwards, and only on success, since a
    // failed use() changes nothing.
    if (use(resolve(choice))) {
        state().choice = choice;
    }
}

bool use(const std::string& code) {
    if (code.empty()) {
        state() = State();
        return true;
    }
    const Catalog* found = catalogOf(code);
    if (found == nullptr) {
        return false;
    }
    State& now = state();
    now.code = code;
    now.catalog = found;
    // A catalog other than "fr" or "en" has no Choice of its own and is recorded as Auto.
    now.choice = code == "fr" ? Choice::French : code == "en" ? Choice::English : Choice::Auto;
    return true;
}

void useCatalog(const std::string& code, const Catalog& catalog) {
    State& now = state();
    now.code = code;
    now.catalog = &catalog;
    now.choice = Choice::Auto;
}

const std::string& current() {
    return state().code;
}

Choice choice() {
    return state().choice;
}

bool chosen() {
    return state().catalog != nullptr;
}

const Catalog* catalog() {
    return state().catalog;
}

// Read once each, kept for the whole run: the texts handed out stay valid.
const Catalog* catalogOf(const std::string& code) {
    // The map owns each Catalog through a pointer and nothing is ever erased, so the addresses
    // given out stay good as languages are added.
    static std::map<std::string, std::unique_ptr<Catalog>> read;
    const auto known = read.find(code);
    if (known != read.end()) {
        return known->second.get();
    }
    for (std::size_t k = 0; k < kEmbeddedCatalogCount; ++k) {
        if (code == kEmbeddedCatalogs[k].language) {
            std::vector<std::string> problems;
            auto entries = std::make_unique<Catalog>(readPo(kEmbeddedCatalogs[k].poText, problems));
            for (const std::string& problem : problems) {
                // trf looks up the catalog already spoken, since use() switches only after this
                // function returns. Problems are thus logged in the previous language, and the
                // call does not come back into this function.
                Log::line(trf("po/%1.po: %2", {code, problem}));
            }
            return read.emplace(code, std::move(entries)).first->second.get();
        }
    }
    return nullptr;
}

} // namespace Language
