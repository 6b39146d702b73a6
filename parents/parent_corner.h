// ParentCorner: the parents' corner behind the gate, with its progress, profiles and settings pages.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Shows and changes the active child's figures and settings. The gate before it is the menu's; once
// open, a parent may pick the child the pages show, reset that child after a confirmation, and write
// or read the backup (reading replaces everything, after a confirmation).
class ParentCorner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ProgressPage, ProfilesPage, SettingsPage;
    engine::Ref<engine::GameObject> ConfirmBox;
    // The keypad for a child's first name, and the name as typed so far.
    engine::Ref<engine::GameObject> NameBox;
    engine::Ref<engine::Text> nameTyped;
    engine::Ref<engine::Text> confirmText, message, childName;
    engine::Ref<engine::GameObject> confirmChildButton;
    engine::Ref<engine::Image> childAnimal;
    // Progress: three stars a letter (52 letters, capitals first), a memory star a letter, the scores,
    // the 7 bars of the week, the minutes of today and the five letters with the most retries.
    std::vector<engine::Ref<engine::Image>> letterStars;
    std::vector<engine::Ref<engine::Image>> memoryStars;
    engine::Ref<engine::Text> scores, today;
    // The best scores as a picture of each game and its number; a game without a picture is named.
    std::vector<engine::Ref<engine::Image>> scoreIcons;
    std::vector<engine::Ref<engine::Text>> scoreValues;
    std::vector<engine::Ref<engine::Image>> dayBars;
    std::vector<engine::Ref<engine::Text>> retryLetters;
    // Profiles: each child's animal and the ring round the one the corner shows.
    std::vector<engine::Ref<engine::Image>> profileAnimals;
    std::vector<engine::Ref<engine::GameObject>> profileRings;
    std::vector<engine::Ref<engine::Text>> profileNames;
    // Settings: the picture of each switch, and the limit's minutes.
    engine::Ref<engine::Image> musicPicture, effectsPicture, voicePicture, languagePicture, lettersPicture;
    engine::Ref<engine::Text> limitText;
    // Words that follow the voice language: each label with its Indonesian and English text.
    struct Words {
        engine::Ref<engine::Text> label;
        std::string indonesian, english;
    };
    std::vector<Words> words;
    // Where the backup is written and read.
    std::string backupPath;
    // Runs after the corner closed (the menu reloads to show the active child).
    std::function<void()> onClosed;

    void Open();
    void Close();
    void ProgressTab();
    void ProfilesTab();
    void SettingsTab();
    void ChooseChild(int child);
    void NextAnimal(int child);
    void SettingMusic();
    void SettingEffects();
    void SettingVoice();
    void SettingLanguage();
    void SettingAllLetters();
    void SettingLimit();
    void ExportBtn();
    void ImportBtn();
    void ResetBtn();
    void ConfirmYes();
    // After an import's question: only the child the corner shows, from its own keys in the file.
    void ConfirmChild();
    void ConfirmNo();
    // Opens the keypad for a child's first name; keys 0-25 are the letters, 26 a space.
    void NameBtn(int child);
    void NameKey(int key);
    void NameDelete();
    void NameDone();

protected:
    void Update() override;

private:
    enum class Pending { None, Reset, Import };
    void ShowPage(int page);
    void Refresh();
    void RefreshProgress();
    void RefreshProfiles();
    void RefreshSettings();
    void Say(const std::string& indonesian, const std::string& english);
    bool ProgressUnreadable();
    void Ask(Pending what, const std::string& indonesian, const std::string& english);
    void CheckImport(const std::string& bytes);
    int NewAnimal(int child) const;
    bool English() const;

    Pending pending_ = Pending::None;
    std::string importText_;
    int namingChild_ = -1;
    std::string typedName_;
    // A file the platform's picker handed over between frames, read in the next one.
    std::optional<std::string> uploaded_;
};
