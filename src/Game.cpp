// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "Display/WindowIcon.h"
#include "Events/EventListener.h"
#include "Mission/RecordedFrames.h"
#include "Rules/GameLimits.h"
#include "Rules/HangarIndex.h"
#include "Rules/LootTable.h"
#include "Rules/ModList.h"
#include "Screens/HelpOverlay.h"
#include "Screens/OptionsScreen.h"
#include "Screens/Overlay.h"
#include "Screens/ScreenMarks.h"
#include "Settings/BindingSettings.h"
#include "Settings/Settings.h"
#include "Sim/MissionClock.h"
#include "Text/Glyphs.h"
#include "Text/Language.h"
#include "Text/Tr.h"

#include <SDL_gfxPrimitives.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <utility>

namespace {

constexpr int kWindowDepth = 32;
// The hangar pauses a fixed time after each frame.
constexpr Uint32 kHangarFrameDelay = 16;
const std::string kQuit = "Quit";

} // namespace

Game::Game()
    : m_screen(nullptr), m_lvlSelect(0), m_shipSelect(0), m_pSelect(0),
      m_bindings(Bindings::defaults()), m_controls(m_input, m_bindings), m_display(m_screen),
      m_settings(nullptr), m_audio(false), m_stingPlayed(false), m_inMission(false),
      m_leaveTaken(false), m_tap(nullptr), m_playerFrames([this] { poll(); }),
      m_frames(&m_playerFrames), m_frameStep(0), m_viewer(m_input, m_bindings) {
    m_player.giveEventList(&m_events);
    m_waver.giveEventList(&m_events);
}

// The window's surface is the library's, freed by it when a window opens
// again or at its end (another game's set-up may already have done so), and
// the scaled picture's canvas is the display's: the game frees neither.
Game::~Game() = default;

bool Game::init() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::cout << tr("Impossible d'initialiser la SDL: ") << SDL_GetError() << std::endl;
        return false;
    }
    std::atexit(SDL_Quit);
    SDL_WM_SetCaption("Korvath", nullptr);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_screen =
        SDL_SetVideoMode(kWindowWidth, kWindowHeight, kWindowDepth, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (m_screen == nullptr) {
        std::cout << tr("Bug à l'initialisation: ") << SDL_GetError() << std::endl;
        return false;
    }
    m_waver.giveHitManager(&m_hiter);
    m_player.giveHitManager(&m_hiter);
    m_waver.giveClock(&m_clock);
    m_player.giveClock(&m_clock);
    startAdditions();
    return true;
}

void Game::configure(Settings& settings, bool audio) {
    m_settings = &settings;
    m_audio = audio;
    m_features = MissionFeatures::program();
    m_score.keepProgress(m_features.safeSaves);
    m_controls.steerWithKeys(m_features.keySteering);
    if (m_features.languages) {
        Language::choose(settings.language());
    }
}

void Game::prepareFlight(Uint16 firstWave, bool invulnerable) {
    m_features.firstWave = firstWave;
    m_assists.flightInvulnerable = invulnerable;
    m_features.invulnerable = invulnerable || m_features.invulnerable;
}

// A window that cannot take the mode stays as the game's set-up opened it. A
// scale too large for the screen is lowered once, here, and kept through
// full screen and back.
void Game::startAdditions() {
    if (m_settings == nullptr) {
        return;
    }
    m_windowScale = Display::fitToScreen(m_settings->scale());
    m_display.apply(m_settings->fullscreen(), m_windowScale);
    if (m_icon != nullptr) {
        ::setWindowIcon(m_icon, m_iconSize);
    }
    startPad();
    activeInput().setPointerMap(m_display.pointerMap());
    applyBindingSettings(*m_settings, m_bindings);
    if (m_audio) {
        SoundSettings sound;
        sound.music = m_settings->music();
        sound.effectsVolume = m_settings->effectsVolume();
        sound.musicVolume = m_settings->musicVolume();
        sound.muted = m_settings->mute();
        if (m_features.mods) {
            // A mod's sound replaces the campaign's from the start: sounds are read once.
            m_modFiles = ModFiles(ModList::read());
            m_sound.lookUpFilesIn(&m_modFiles);
        }
        m_sound.open(sound);
        addListener(&m_sound);
    }
}

void Game::handleDesktopKeys() {
    if (!m_features.desktopKeys || (m_overlay != nullptr && m_overlay->takesEveryKey())) {
        return;
    }
    if (m_controls.pressed(Action::Fullscreen) ||
        (m_controls.pressed(Action::Launch) && altHeld())) {
        toggleFullscreen();
    }
    const bool typing = m_overlay != nullptr && m_overlay->takesText();
    if (m_controls.pressed(Action::Mute) && !typing) {
        toggleMute();
    }
}

void Game::toggleMute() {
    if (!m_sound.isOpen()) {
        return;
    }
    m_sound.setMuted(!m_sound.isMuted());
    if (m_settings != nullptr) {
        m_settings->setMute(m_sound.isMuted());
    }
}

void Game::endMusicOnOutcome(const std::vector<GameEvent>& events) {
    if (!m_inMission || m_stingPlayed) {
        return;
    }
    for (const GameEvent& event : events) {
        const bool won = event.kind == GameEventKind::MissionComplete;
        const bool lost = event.kind == GameEventKind::EnemyEscaped ||
                          (event.kind == GameEventKind::ShipDestroyed && event.ally);
        if (won || lost) {
            m_sound.endMission(won);
            m_stingPlayed = true;
            return;
        }
    }
}

void Game::toggleFullscreen() {
    const double scale = m_settings != nullptr ? m_windowScale : m_display.scale();
    if (!m_display.apply(!m_display.isFullscreen(), scale)) {
        return;
    }
    activeInput().setPointerMap(m_display.pointerMap());
    if (m_settings != nullptr) {
        m_settings->setFullscreen(m_display.isFullscreen());
    }
}

void Game::present() {
    if (m_features.marks && m_sound.isOpen() && m_sound.isMuted()) {
        ScreenMarks::drawMuted(m_screen);
    }
    m_display.present();
}

std::string Game::menu() {
    if (!openHangar()) {
        return kQuit;
    }
    bool more = true;
    while (more) {
        more = hangarFrame();
        SDL_Delay(kHangarFrameDelay);
    }
    return hangarAnswer();
}

// One mission on the planet, until Escape or a close request; winning or
// losing only changes what is shown.
// cppcheck-suppress passedByValue ; the mission keeps its own copy of the name
bool Game::rush(std::string planet) {
    openMission(planet);
    while (missionFrame()) {
        m_lastFresh = paceFrame(m_lastFresh);
    }
    closeMission();
    while (releaseFrame()) {
    }
    return m_won;
}

void Game::run() {
    for (;;) {
        const std::string msg = menu();
        if (msg == kQuit) {
            return;
        }
        const std::string planet = planetOfHeader(msg);
        recordOutcome(planet, rush(planet));
    }
}

// A test flight's invulnerable mission leaves the profile as it was; with
// the flight checks, a mission that read no wave won nothing.
void Game::recordOutcome(const std::string& planet, bool won) {
    if (m_features.invulnerable) {
        return;
    }
    if (m_features.flightChecks && !m_waver.hasReadWave()) {
        won = false;
    }
    if (won && planet != kPracticePlanet) {
        m_score.addVictory();
        m_score.giveLoot(planet);
        grantModLoot(planet);
    }
    m_score.save();
    keepRecords(planet, won);
}

// The loot table stays the campaign's own: a mod's loot line grants only on
// a planet that the table does not name.
void Game::grantModLoot(const std::string& planet) {
    if (!m_features.mods || m_index == nullptr || lootOf(planet) != nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_index->levelLoot.size(); ++i) {
        if (planetOfHeader(m_index->levelDetail[i].front()) == planet) {
            const Loot* loot = lootItemNamed(m_index->levelLoot[i]);
            if (loot != nullptr) {
                m_score.grantLoot(*loot);
            }
            return;
        }
    }
}

std::string Game::planetOfHeader(const std::string& header) {
    return header.size() > 2 ? header.substr(2) : std::string();
}

void Game::printGameOver() {
    stringRGBA(m_screen, 12, 30, glyphsOf(tr("GAME OVER")).c_str(), 255, 255, 255, 255);
}

bool Game::leaveAsked() {
    if (!m_controls.held(Action::Leave)) {
        m_leaveTaken = m_leaveTaken && m_controls.pressed(Action::Leave);
    }
    return !m_leaveTaken && (m_controls.held(Action::Leave) || m_controls.pressed(Action::Leave));
}

bool Game::launchAsked() const {
    return (m_controls.held(Action::Launch) || m_controls.pressed(Action::Launch)) && !altHeld();
}

bool Game::altHeld() const {
    return m_controls.altHeld();
}

void Game::openOverlay(std::unique_ptr<Overlay> overlay) {
    m_overlay = std::move(overlay);
    m_clock.pause();
    m_sound.setPaused(m_inMission);
    if (m_inMission) {
        showFreePointer();
    }
}

// Also after updateOverlay has taken the overlay away.
void Game::closeOverlay() {
    m_overlay.reset();
    m_clock.resume();
    m_sound.setPaused(false);
    if (m_inMission) {
        hideAndCapturePointer();
    }
}

std::unique_ptr<Overlay> Game::updateOverlay() {
    std::unique_ptr<Overlay> closed;
    if (m_overlay == nullptr) {
        return closed;
    }
    const bool leave = m_overlay->closesOnLeave() && m_controls.pressed(Action::Leave);
    if (leave || !m_overlay->update(m_controls)) {
        m_leaveTaken = m_leaveTaken || leave;
        closed = std::move(m_overlay);
        closeOverlay();
    }
    return closed;
}

void Game::openHelp() {
    openOverlay(std::make_unique<HelpOverlay>(m_bindings, m_pad != nullptr,
                                              HelpOverlay::currentSavesFolder()));
}

// A game without settings (one that plays a recording again to verify it)
// opens one that changes nothing: over a recorded pause it must open and
// close as it did, and nothing more.
std::unique_ptr<Overlay> Game::makeOptions() {
    OptionsScreen::Place place;
    place.inMission = m_inMission;
    place.padConnected = m_pad != nullptr;
    if (m_settings == nullptr) {
        return std::make_unique<OptionsScreen>(std::make_unique<Settings>(), m_bindings,
                                               std::move(place));
    }
    int screenW = 0;
    int screenH = 0;
    if (!Display::screenSize(screenW, screenH)) {
        screenW = 0;
        screenH = 0;
    }
    place.scales = OptionsScreen::scaleChoices(screenW, screenH);
    OptionsScreen::Hooks hooks;
    hooks.window = [this](bool fullscreen, double scale) { return applyWindow(fullscreen, scale); };
    hooks.sound = [this] { applySoundSettings(); };
    return std::make_unique<OptionsScreen>(*m_settings, m_bindings, std::move(hooks),
                                           std::move(place));
}

bool Game::applyWindow(bool fullscreen, double scale) {
    if (!m_display.apply(fullscreen, scale)) {
        return false;
    }
    m_windowScale = scale;
    activeInput().setPointerMap(m_display.pointerMap());
    activeInput().placerPtr(m_screen);
    return true;
}

void Game::applySoundSettings() {
    if (!m_sound.isOpen() || m_settings == nullptr) {
        return;
    }
    m_sound.setVolumes(m_settings->effectsVolume(), m_settings->musicVolume());
    m_sound.setMuted(m_settings->mute());
}

void Game::drawOverlay() {
    if (m_overlay != nullptr) {
        m_overlay->draw(m_screen);
    }
}

void Game::poll() {
    activeInput().updateEvenements();
    m_controls.read();
}

Input& Game::activeInput() {
    if (m_pad != nullptr) {
        return *m_pad;
    }
    return m_input;
}

// Probed quietly first, so that without a pad nothing is said and the
// joystick subsystem is left as it was; the joystick input then says what
// it says of the pad it opens.
void Game::startPad() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
        return;
    }
    if (SDL_NumJoysticks() <= 0) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return;
    }
    m_pad = std::make_unique<InputAndJoy>();
    if (m_pad->getNbAxes() == 0 && m_pad->getNbBoutons() == 0) {
        m_pad.reset();
        return;
    }
    m_controls.usePad(m_pad.get());
    m_viewer.usePad(m_pad.get());
    m_features.pad = true;
}

void Game::setMissionTap(MissionTap* tap) {
    m_tap = tap;
    m_playerFrames.follow(tap);
}

void Game::addListener(EventListener* listener) {
    if (listener != nullptr) {
        m_listeners.push_back(listener);
    }
}

void Game::dispatchEvents() {
    const std::vector<GameEvent> events = m_events.drain();
    tallyEvents(events);
    if (events.empty()) {
        return;
    }
    endMusicOnOutcome(events);
    for (EventListener* listener : m_listeners) {
        listener->hear(events);
    }
}

void Game::recordEvent(GameEventKind kind, Uint32 count) {
    GameEvent event;
    event.kind = kind;
    event.count = count;
    m_events.record(event);
}
