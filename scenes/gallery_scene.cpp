// A developer screen: every picture of the content with its name, a page at a time
// (arrow keys or the buttons turn pages). Not reachable from the menus.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"

using namespace engine;

namespace {

// The grid of a page: 8 x 3 cells around the centre, a picture over its name in each.
constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr float kCellWidth = 225;
constexpr float kCellHeight = 270;
constexpr float kPictureSize = 170;
constexpr Vector2 kPictureOffset{0, 25};
constexpr Vector2 kNameOffset{0, -95};
constexpr float kNameHeight = 40;
constexpr int kNameFontSize = 24;
// The bottom row: the page number between the two page buttons.
constexpr float kBottomRowY = 95;
constexpr float kPageButtonX = 300;
constexpr float kPageButtonSize = 170;

bool IsPicture(const std::string& key) {
    auto ext = std::filesystem::path(key).extension().string();
    return ext == ".svg" || ext == ".png";
}

// The picture keys of a content folder: from the platform's loader, else the build's folder.
std::vector<std::string> PictureKeys(const std::string& folder) {
    std::vector<std::string> keys;
    if (AssetLoader* loader = service<Assets>().loader()) keys = loader->List(folder);
    if (keys.empty()) {
        std::error_code ec;
        // Error codes only: a loop of links there ends the listing, never the app.
        std::filesystem::directory_iterator it(std::string(ABJAD_ASSET_DIR) + "/" + folder, ec), end;
        for (; !ec && it != end; it.increment(ec)) keys.push_back(folder + "/" + it->path().filename().string());
        std::sort(keys.begin(), keys.end());
    }
    std::erase_if(keys, [](const std::string& k) { return !IsPicture(k); });
    return keys;
}

// Shows one page of cells at a time.
class GalleryPager : public Behaviour {
public:
    std::vector<Ref<GameObject>> pages;
    Ref<Text> pageLabel;

    void Show(int page) {
        if (pages.empty()) return;
        page_ = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == page_);
        if (pageLabel) pageLabel->text = std::to_string(page_ + 1) + " / " + std::to_string(pages.size());
    }
    void Next() { Show(page_ + 1); }
    void Previous() { Show(page_ - 1); }

protected:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::RightArrow)) Next();
        if (Input::GetKeyDown(KeyCode::LeftArrow)) Previous();
    }

private:
    int page_ = 0;
};

// Beside the page number at the bottom.
Button& PageButton(const std::string& name, GameObject& canvas, float side, const std::string& picture) {
    auto& go = kit::Ui(name, canvas, kit::kBottom, {side * kPageButtonX, kBottomRowY}, {kPageButtonSize, kPageButtonSize});
    kit::Picture(go, picture, kit::kWhite, true);
    return go.AddComponent<Button>();
}

// One cell: the picture with its name under it.
void BuildCell(GameObject& page, const std::string& key, Vector2 centre) {
    const std::string name = LoadSprite(key)->name;
    kit::Picture(kit::Ui(name, page, kit::kCentre, centre + kPictureOffset, {kPictureSize, kPictureSize}), key,
                 kit::kWhite, true);
    kit::Label(kit::Ui(name + "_label", page, kit::kCentre, centre + kNameOffset, {kCellWidth - 6, kNameHeight}), name,
               kNameFontSize);
}

// The centre of a cell on its page, rows from the top.
Vector2 CellCentre(int onPage) {
    const int column = onPage % kColumns, row = onPage / kColumns;
    return {(column - (kColumns - 1) / 2.0f) * kCellWidth, ((kRows - 1) / 2.0f - row) * kCellHeight + 20};
}

}  // namespace

void BuildGalleryScene(Scene&) {
    // A checking aid, not a screen of the app: no application object, no music.
    auto& canvas = kit::CameraAndCanvas("", kit::kMist);
    kit::Label(kit::Ui("Title", canvas, kit::kTop, {0, -50}, {1200, 80}), "Gallery", 56);
    auto& pageText = kit::Label(kit::Ui("Page", canvas, kit::kBottom, {0, kBottomRowY - 5}, {400, 60}), "", 36);

    std::vector<std::string> keys = PictureKeys("pictures");
    for (const char* folder : {"kata", "ui"})
        for (auto& k : PictureKeys(folder)) keys.push_back(k);

    auto& pager = canvas.AddComponent<GalleryPager>();
    pager.pageLabel = pageText;
    const int perPage = kColumns * kRows;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int onPage = static_cast<int>(i) % perPage;
        if (onPage == 0) pager.pages.push_back(kit::Stretched("GalleryPage" + std::to_string(i / perPage + 1), canvas));
        BuildCell(*pager.pages.back(), keys[i], CellCentre(onPage));
    }
    pager.Show(0);

    Ref<GalleryPager> pagerRef = pager;
    PageButton("GalleryPrevious", canvas, -1, "ui/btn_prev.svg").onClick.AddListener([pagerRef] {
        if (pagerRef) pagerRef->Previous();
    });
    PageButton("GalleryNext", canvas, 1, "ui/btn_next.svg").onClick.AddListener([pagerRef] {
        if (pagerRef) pagerRef->Next();
    });
}
