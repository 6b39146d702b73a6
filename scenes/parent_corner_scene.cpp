// The parents' corner and the children's animals on the main menu.
#include "scenes/parent_corner_scene.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/back_layer.h"
#include "core/child_profiles.h"
#include "engine/core/engine.h"
#include "parents/parent_corner.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace parent_corner_scene {

namespace {

using C = ParentCorner;
using M = MenuController;

// The menu: the active child's animal top left, the parent button top right, far from play.
constexpr float kCornerInset = 130;
// Left of the corner balloon, which would hide it.
constexpr float kParentInsetX = 340;
constexpr Vector2 kMenuButtonSize{180, 180};
// The corner: tabs along the top, the page under them, a line for messages at the bottom.
constexpr Vector2 kTabSize{360, 170};
// Tab positions are counted from the panel's top middle: x is -420, -40 and 340. The pitch of 380
// leaves 20 between tabs that are 360 wide.
constexpr float kTabY = -110, kFirstTabX = -420, kTabPitch = 380;
constexpr Vector2 kClose{-110, -110}, kCloseSize{180, 180};
constexpr Vector2 kChild{110, -110}, kChildSize{150, 150};
constexpr Vector2 kPage{0, -70}, kPageSize{1740, 760};
constexpr Vector2 kMessage{0, 40}, kMessageSize{1600, 60};
// Progress: 13 letters a row, capitals in the first two rows; the week's bars on the right.
constexpr int kColumns = 13;
// Thirteen cells of 80 run from x -850 to 190, and four rows of 135 from y 330 down to -210. That
// fits the 1740 by 760 page and leaves the right side for the bars.
constexpr float kCellW = 80, kCellH = 135, kGridLeft = -850, kGridTop = 330;
constexpr float kStar = 22;
// Seven bars at a pitch of 90 stand at x 290 to 830. With a width of 60 the last one ends at 860,
// just inside the page's half width of 870, so a wider pitch would push it off the page.
constexpr float kBarPitch = 90, kBarsLeft = 290, kBarsBottom = 40;
constexpr Vector2 kBarSize{60, 290};
// Profiles: four slots in a row, the backup and reset buttons under them.
constexpr float kSlotPitch = 420, kSlotY = 210, kNameY = 45, kNextY = -70;
constexpr Vector2 kSlotSize{260, 260};
constexpr float kActionPitch = 400, kActionY = -300;
constexpr Vector2 kActionSize{360, 170};
// Settings: two rows of three switches, each with its caption under it.
constexpr float kSwitchPitch = 520, kSwitchRow = 170;
constexpr Vector2 kSwitchSize{360, 250};
constexpr Vector2 kConfirmSize{1300, 660};
// The name keypad: 27 keys a little apart in rows of ten.
constexpr Vector2 kNameBoxSize{1900, 900};
// Ten columns at 188 put the outer keys at x -846 and 846, inside the 1900 wide box. The rows fall
// at y 120, -68 and -256, with 23 between neighbouring keys.
constexpr float kKey = 165, kKeyPitch = 188, kKeysTop = 120;

// Adds the label to the corner's word list with its wording in both languages, so the text can be
// changed later without searching the tree. It does not set the text: callers create the label
// with the Indonesian wording first.
void Say(C& corner, engine::Text& label, const char* indonesian, const char* english) {
    corner.words.push_back({engine::Ref<engine::Text>(label), indonesian, english});
}

// The user's downloads or documents folder, else the data folder.
std::string BackupPath() {
    // With an error code, is_directory reports a missing or unreadable folder as false instead of
    // throwing, so the loop simply tries the next one.
    std::error_code ec;
    // An unset HOME would be a null pointer and an empty one would give a relative path, so both
    // skip to the data folder. With HOME=/home/ana and no Downloads there, the result is
    // /home/ana/Documents/abjad-backup.txt.
    if (const char* home = std::getenv("HOME"); home && *home) {
        for (const char* folder : {"Downloads", "Documents"}) {
            const auto path = std::filesystem::path(home) / folder;
            if (std::filesystem::is_directory(path, ec)) return (path / "abjad-backup.txt").string();
        }
    }
    // An empty data path falls back to the working directory, so the function still returns a
    // usable file name.
    const std::string& data = engine::Engine::current().appHooks().dataPath;
    return (std::filesystem::path(data.empty() ? "." : data) / "abjad-backup.txt").string();
}

// Makes the tab buttons from a small table, then the active child's picture and name and the close
// button. These sit on the panel itself, not on a page, so they stay in view whichever page is
// shown.
void BuildTabs(GameObject& panel, C& corner) {
    struct Tab {
        const char* name;
        void (C::*press)();
        engine::Color colour;
        const char *indonesian, *english;
    };
    const Tab tabs[] = {{"ProgressTab", &C::ProgressTab, kit::kOrange, "Kemajuan", "Progress"},
                        {"ProfilesTab", &C::ProfilesTab, kit::kGreen, "Anak", "Children"},
                        {"SettingsTab", &C::SettingsTab, kit::kBlue, "Pengaturan", "Settings"}};
    // The count is written out here, so a row added to the table needs this limit raised and room
    // found beside the third tab.
    for (int i = 0; i < 3; ++i) {
        auto& tab = kit::TileButton(tabs[i].name, panel, tabs[i].colour, kit::kTop, {kFirstTabX + i * kTabPitch, kTabY},
                                    kTabSize, kit::Call(corner, tabs[i].press));
        Say(corner, kit::LabelIn(tab.gameObject(), "Label", tabs[i].indonesian, 50, kit::kWhite), tabs[i].indonesian,
            tabs[i].english);
    }
    // The cat and the empty name are starting values; the handles are stored on the corner so it
    // can show the active child.
    corner.childAnimal = kit::Picture(kit::Ui("ChildAnimal", panel, kit::kTopLeft, kChild, kChildSize), "ui/animal_cat.svg");
    corner.childName = kit::Label(kit::Ui("ChildName", panel, kit::kTopLeft, {kChild.x + 170, kChild.y}, {200, 60}), "", 36);
    kit::PictureButton("CornerCloseBtn", panel, "ui/btn_close.svg", kit::kTopRight, kClose, kCloseSize, kit::Call(corner, &C::Close));
}

// Builds the page empty and hands its parts to the corner in lists. The order of the pushes is the
// link between a part and what it shows, so changing a loop's order or count changes what the
// corner's indexes refer to.
void BuildProgressPage(GameObject& panel, C& corner) {
    auto& page = kit::Ui("ProgressPage", panel, kit::kCentre, kPage, kPageSize);
    corner.ProgressPage = page;
    for (int i = 0; i < 52; ++i) {
        // Integer division gives the row. For i = 27 the column is 1 and the row 2, so x is -850 +
        // 1.5 * 80 = -730 and the cell's top is 330 - 270 = 60.
        const float x = kGridLeft + (i % kColumns + 0.5f) * kCellW, top = kGridTop - (i / kColumns) * kCellH;
        // Indexes 0 to 25 are A to Z and 26 to 51 are a to z, so 27 gives b.
        const char letter = static_cast<char>((i < 26 ? 'A' : 'a') + i % 26);
        // The cell is placed by its middle, hence half a cell height below the computed top: 60
        // becomes -7.5 for letter 27.
        auto& cell = kit::Ui("Letter" + std::to_string(i), page, kit::kCentre, {x, top - kCellH / 2}, {kCellW, kCellH});
        kit::Label(kit::Ui("Glyph", cell, kit::kTop, {0, -32}, {kCellW, 64}), std::string(1, letter), 52);
        // Three stars go into one flat list, so star s of letter i is at i * 3 + s; the third star
        // of letter 27 is entry 83. The memory stars have one entry per letter and use i directly.
        for (int s = 0; s < 3; ++s)
            corner.letterStars.push_back(
                kit::Picture(kit::Ui("Star" + std::to_string(s), cell, kit::kTop, {(s - 1) * kStar, -80}, {kStar, kStar}), "ui/star_off.svg"));
        corner.memoryStars.push_back(kit::Picture(kit::Ui("Memory", cell, kit::kTop, {0, -110}, {kStar, kStar}), "ui/star_on.svg"));
    }
    // Icons stand at x -790, -520, -250 and 20, with the value 120 to the right. Both lists are
    // filled in step, so one index finds an icon and its number.
    for (int g = 0; g < 4; ++g) {
        const float x = kGridLeft + 60 + g * 270;
        corner.scoreIcons.push_back(kit::Picture(kit::Ui("ScoreIcon" + std::to_string(g), page, kit::kCentre, {x, -250}, {100, 100}), ""));
        corner.scoreValues.push_back(kit::Label(kit::Ui("Score" + std::to_string(g), page, kit::kCentre, {x + 120, -250}, {150, 90}),
                                                "", 52, kit::kInk, engine::TextAnchor::MiddleLeft));
    }
    auto& scores = kit::Ui("Scores", page, kit::kCentre, {-360, -340}, {980, 60});
    corner.scores = kit::Label(scores, "", 34, kit::kInk, engine::TextAnchor::MiddleLeft);
    for (int d = 0; d < 7; ++d) {
        // The grey back is placed by its middle, 40 + 145 = 185, so it spans y 40 to 330 and its
        // top lines up with the letter grid. The coloured bar is stretched over it.
        auto& back = kit::Ui("Day" + std::to_string(d), page, kit::kCentre,
                             {kBarsLeft + d * kBarPitch, kBarsBottom + kBarSize.y / 2}, kBarSize);
        kit::Picture(back, "", engine::Color{0.9f, 0.9f, 0.95f, 1});
        // The last of the seven bars is green to stand out from the six blue ones.
        auto& bar = kit::Picture(kit::Stretched("Bar", back), "", d == 6 ? kit::kGreen : kit::kBlue);
        // A filled image shows the share given by its fill amount, here growing upwards from the
        // bottom. A day's height is therefore set as a fraction from 0 to 1, without resizing the
        // bar.
        bar.type = engine::Image::Type::Filled;
        bar.fillMethod = engine::Image::FillMethod::Vertical;
        bar.fillOrigin = engine::Image::OriginVerticalBottom;
        bar.set_fillAmount(0);
        corner.dayBars.push_back(bar);
    }
    corner.today = kit::Label(kit::Ui("Today", page, kit::kCentre, {560, -10}, {640, 60}), "", 40);
    kit::Picture(kit::Ui("RetriesMark", page, kit::kCentre, {250, -200}, {90, 90}), "ui/btn_reset.svg");
    for (int r = 0; r < 5; ++r)
        corner.retryLetters.push_back(
            kit::Label(kit::Ui("Retry" + std::to_string(r), page, kit::kCentre, {370.0f + r * 100.0f, -200}, {90, 90}), "", 64, kit::kRed));
}

// The child's index ties the page together: it picks the starting animal, goes into the three
// button calls, and is the position in the ring, animal and name lists. The menu is needed for the
// privacy button, whose handler lives there and not on the corner.
void BuildProfilesPage(GameObject& panel, C& corner, M& menu) {
    auto& page = kit::Ui("ProfilesPage", panel, kit::kCentre, kPage, kPageSize);
    corner.ProfilesPage = page;
    for (int child = 0; child < app::kChildCount; ++child) {
        // Subtracting 1.5 centres a row of four: x is -630, -210, 210 and 630. Another number of
        // children would leave the row off centre.
        const float x = (child - 1.5f) * kSlotPitch;
        // The ring is 50 larger than the slot, so a yellow border of 25 shows around the animal.
        // It is made before the slot so that the picture lies over it.
        auto& ring = kit::Ui("Ring" + std::to_string(child), page, kit::kCentre, {x, kSlotY}, {kSlotSize.x + 50, kSlotSize.y + 50});
        kit::Picture(ring, "", kit::kYellow);
        corner.profileRings.push_back(ring);
        auto& slot = kit::PictureButton("ProfileSlot" + std::to_string(child), page, app::AnimalPicture(child), kit::kCentre,
                                        {x, kSlotY}, kSlotSize, kit::Call(corner, &C::ChooseChild, child));
        // The image is taken from the button's own object and dereferenced at once, so
        // PictureButton must put its Image there and not on a child object.
        corner.profileAnimals.push_back(*slot.gameObject().GetComponent<engine::Image>());
        corner.profileNames.push_back(kit::Label(kit::Ui("Name" + std::to_string(child), page, kit::kCentre, {x, kNameY}, {380, 60}), "", 40));
        // The pencil and the next arrow are 200 apart and 170 wide, which leaves 30 between two
        // buttons that do different things.
        kit::PictureButton("NameBtn" + std::to_string(child), page, "ui/pencil_blue.svg", kit::kCentre, {x + 105, kNextY}, {170, 170},
                           kit::Call(corner, &C::NameBtn, child));
        kit::PictureButton("AnimalNext" + std::to_string(child), page, "ui/btn_next.svg", kit::kCentre, {x - 95, kNextY}, {170, 170},
                           kit::Call(corner, &C::NextAnimal, child));
    }
    // The press is held as a ready call, not as a member pointer as in the tabs, because the
    // actions belong to two classes: three to the corner and one to the menu.
    struct Action {
        const char* name;
        std::function<void()> press;
        engine::Color colour;
        const char *indonesian, *english;
    };
    const Action actions[] = {{"ExportBtn", kit::Call(corner, &C::ExportBtn), kit::kGreen, "Simpan cadangan", "Save backup"},
                              {"ImportBtn", kit::Call(corner, &C::ImportBtn), kit::kBlue, "Pulihkan", "Restore"},
                              {"ResetBtn", kit::Call(corner, &C::ResetBtn), kit::kRed, "Hapus kemajuan", "Reset progress"},
                              {"CornerPrivacyBtn", kit::Call(menu, &M::PrivacyBtn), kit::kPurple, "Privasi", "Privacy"}};
    for (int i = 0; i < 4; ++i) {
        auto& button = kit::TileButton(actions[i].name, page, actions[i].colour, kit::kCentre, {(i - 1.5f) * kActionPitch, kActionY},
                                       kActionSize, actions[i].press);
        Say(corner, kit::LabelIn(button.gameObject(), "Label", actions[i].indonesian, 40, kit::kWhite), actions[i].indonesian,
            actions[i].english);
    }
}

void BuildSettingsPage(GameObject& panel, C& corner) {
    auto& page = kit::Ui("SettingsPage", panel, kit::kCentre, kPage, kPageSize);
    corner.SettingsPage = page;
    // The picture field names the corner's handle that receives the tile's image. Null marks a
    // switch that shows a number instead.
    struct Switch {
        const char* name;
        void (C::*press)();
        engine::Ref<engine::Image> C::*picture;
        const char *indonesian, *english;
    };
    const Switch switches[] = {{"SettingMusic", &C::SettingMusic, &C::musicPicture, "Musik", "Music"},
                               {"SettingEffects", &C::SettingEffects, &C::effectsPicture, "Efek suara", "Sound effects"},
                               {"SettingVoice", &C::SettingVoice, &C::voicePicture, "Suara", "Voice"},
                               {"SettingLanguage", &C::SettingLanguage, &C::languagePicture, "Bahasa suara", "Voice language"},
                               {"SettingAllLetters", &C::SettingAllLetters, &C::lettersPicture, "Semua huruf terbuka", "All letters open"},
                               {"SettingLimit", &C::SettingLimit, nullptr, "Menit sehari", "Minutes a day"}};
    for (int i = 0; i < 6; ++i) {
        // For i = 4 the column is 1 and the row 1, so the tile is at x 0, y 170 - 340 + 40 = -130.
        // The first row is at 210.
        const Vector2 at{(i % 3 - 1) * kSwitchPitch, kSwitchRow - (i / 3) * 2 * kSwitchRow + 40};
        auto& tile = kit::TileButton(switches[i].name, page, kit::kSky, kit::kCentre, at, kSwitchSize, kit::Call(corner, switches[i].press));
        if (switches[i].picture)
            corner.*switches[i].picture = kit::Picture(kit::Ui("Picture", tile.gameObject(), kit::kCentre, {}, {200, 200}), "");
        else
            corner.limitText = kit::LabelIn(tile.gameObject(), "Minutes", "-", 110, kit::kInk);
        // The caption belongs to the page, not the tile, so its place is worked out from the
        // tile's: for a tile at y -130 it is -130 - 125 - 35 = -290.
        auto& caption = kit::Ui("Caption", page, kit::kCentre, {at.x, at.y - kSwitchSize.y / 2 - 35}, {480, 60});
        Say(corner, kit::Label(caption, switches[i].indonesian, 38), switches[i].indonesian, switches[i].english);
    }
}

// Three rows of letter keys (the last with a space, a delete and the done key) under the name.
void BuildNameBox(GameObject& root, C& corner) {
    // The box hangs on the corner's root rather than on its panel, so it covers the tabs and
    // pages, and hiding the corner hides it too.
    auto [box, panel] = kit::Panel("NameBox", root, kNameBoxSize, true);
    corner.nameTyped = kit::Label(kit::Ui("NameTyped", panel, kit::kTop, {0, -110}, {1200, 120}), "", 84, kit::kBlue);
    for (int key = 0; key < 27; ++key) {
        // Key 26, the space, falls in row 2, column 6. Delete and done are placed by hand in
        // columns 7 and 9 of that row, so another letter key would land on delete.
        const int row = key / 10, column = key % 10;
        auto& button = kit::TileButton(key == 26 ? std::string("NameSpace") : "NameKey" + std::string(1, static_cast<char>('A' + key)),
                                       panel, kit::kSky, kit::kCentre,
                                       {(column - 4.5f) * kKeyPitch, kKeysTop - row * kKeyPitch}, {kKey, kKey},
                                       kit::Call(corner, &C::NameKey, key));
        // The number passed to NameKey follows the same rule as this label: 0 to 25 are A to Z and
        // 26 is the space, shown as an underscore because a blank key would look empty.
        kit::LabelIn(button.gameObject(), "Label", key == 26 ? "_" : std::string(1, static_cast<char>('A' + key)), 80);
    }
    kit::PictureButton("NameDelete", panel, "ui/btn_back.svg", kit::kCentre, {2.5f * kKeyPitch, kKeysTop - 2 * kKeyPitch},
                       {kKey, kKey}, kit::Call(corner, &C::NameDelete));
    kit::PictureButton("NameDone", panel, "ui/btn_yes.svg", kit::kCentre, {4.5f * kKeyPitch, kKeysTop - 2 * kKeyPitch},
                       {kKey, kKey}, kit::Call(corner, &C::NameDone));
    corner.NameBox = box;
    // The back key puts the keypad away, the name as it was.
    app::JoinBackKey(box, [keypad = engine::Ref<GameObject>(&box)] {
        // The closure holds a Ref and tests it, as the back key handler may outlive the keypad.
        // Hiding the box without calling NameDone is what leaves the name alone.
        if (keypad) keypad->SetActive(false);
    });
    box.SetActive(false);
}

// One box serves the questions the corner asks, so its text starts empty. Besides yes and no it
// has a third answer with an animal on it, whose object is kept apart so the corner can treat it
// separately.
void BuildConfirm(GameObject& root, C& corner) {
    auto [confirm, box] = kit::Panel("ConfirmBox", root, kConfirmSize, true);
    corner.confirmText = kit::Label(kit::Ui("ConfirmText", box, kit::kTop, {0, -170}, {1200, 260}), "", 48);
    kit::PictureButton("ConfirmYes", box, "ui/btn_yes.svg", kit::kBottom, {-220, 150}, {180, 180}, kit::Call(corner, &C::ConfirmYes));
    kit::PictureButton("ConfirmNo", box, "ui/btn_no.svg", kit::kBottom, {220, 150}, {180, 180}, kit::Call(corner, &C::ConfirmNo));
    auto& onlyThis = kit::PictureButton("ConfirmChild", box, "ui/animal_cat.svg", kit::kBottomRight, {-150, 150}, {180, 180},
                                        kit::Call(corner, &C::ConfirmChild));
    corner.confirmChildButton = onlyThis.gameObject();
    corner.ConfirmBox = confirm;
    // The back key takes the same path as the no button, so leaving the question this way counts
    // as declining it.
    app::JoinBackKey(confirm, kit::Call(corner, &C::ConfirmNo));
    confirm.SetActive(false);
}

}  // namespace

// The corner component comes first because the builders store their handles in it and bind their
// buttons to it. The pages are built active and then hidden, and the root is hidden last, once
// everything inside it exists.
void BuildParentCorner(GameObject& dialogs, M& menu) {
    auto [root, panel] = kit::Panel("ParentCorner", dialogs, kit::ByShape(Vector2{1820, 1040}, Vector2{1820, 1300}), true);
    auto& corner = root.AddComponent<C>();
    corner.backupPath = BackupPath();
    BuildTabs(panel, corner);
    BuildProgressPage(panel, corner);
    BuildProfilesPage(panel, corner, menu);
    BuildSettingsPage(panel, corner);
    // One page at a time, the progress first.
    corner.ProfilesPage->SetActive(false);
    corner.SettingsPage->SetActive(false);
    corner.message = kit::Label(kit::Ui("Message", panel, kit::kBottom, kMessage, kMessageSize), "", 34, kit::kBlue);
    BuildNameBox(root, corner);
    BuildConfirm(root, corner);
    root.SetActive(false);

    // The menu keeps these closures, so they hold a checked Ref instead of a plain reference; once
    // the corner is gone, opening or closing does nothing.
    const engine::Ref<C> ref(corner);
    menu.ParentCornerBox = root;
    menu.openCorner = [ref] {
        if (ref) ref->Open();
    };
    menu.closeCorner = [ref] {
        if (ref) ref->Close();
    };
    // The link back: the corner reports its closing to the menu through this call, while the menu
    // reaches the corner through the two closures above.
    corner.onClosed = kit::Call(menu, &M::CloseButton);
}

void BuildMenuButtons(GameObject& menuBox, M& menu) {
    auto& profile = kit::PictureButton("ProfilePress", menuBox, app::AnimalPicture(0), kit::kTopLeft, {kCornerInset, -kCornerInset},
                                       kMenuButtonSize, kit::Call(menu, &M::ProfilePress));
    // The button starts with the first child's animal; the menu keeps its image so the picture can
    // follow the active child.
    menu.activeAnimal = *profile.gameObject().GetComponent<engine::Image>();
    kit::PictureButton("ParentPress", menuBox, "ui/parent.svg", kit::kTopRight, {-kParentInsetX, -kCornerInset}, kMenuButtonSize,
                       kit::Call(menu, &M::ParentPress));
}

void BuildProfileBox(GameObject& dialogs, M& menu) {
    auto [box, panel] = kit::Panel("ProfileBox", dialogs, {1500, 600}, true);
    // Choices stand at x -495, -165, 165 and 495, 50 apart. They are pushed in child order, so the
    // index in profileChoices is the number that ProfileChoose receives.
    for (int child = 0; child < app::kChildCount; ++child) {
        auto& choice = kit::PictureButton("Profile" + std::to_string(child), panel, app::AnimalPicture(child), kit::kCentre,
                                          {(child - 1.5f) * 330, -20}, {280, 280}, kit::Call(menu, &M::ProfileChoose, child));
        menu.profileChoices.push_back(choice.gameObject());
    }
    kit::PictureButton("ProfileCloseBtn", panel, "ui/btn_close.svg", kit::kTopRight, {-20, -20}, {180, 180},
                       kit::Call(menu, &M::ProfileCloseBtn));
    menu.ProfileBox = box;
    box.SetActive(false);
}

}  // namespace parent_corner_scene
