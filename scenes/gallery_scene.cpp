// A developer screen: every picture of the content with its name, a page at a time
// (arrow keys or the buttons turn pages). Not reachable from the menus.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/render/asset_provider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/all_scenes.h"

using namespace engine;

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr float kCellWidth = 225;
constexpr float kCellHeight = 280;
constexpr float kPictureSize = 170;

bool IsPicture(const std::string& key) {
    auto ext = std::filesystem::path(key).extension().string();
    return ext == ".svg" || ext == ".png";
}

// The picture keys of a content folder: from the platform's loader, else the build's folder.
std::vector<std::string> PictureKeys(const std::string& folder) {
    std::vector<std::string> keys;
    if (AssetLoader* loader = Engine::current().service<Assets>().loader()) keys = loader->List(folder);
    if (keys.empty()) {
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(std::string(ABJAD_ASSET_DIR) + "/" + folder, ec))
            keys.push_back(folder + "/" + e.path().filename().string());
        std::sort(keys.begin(), keys.end());
    }
    std::erase_if(keys, [](const std::string& k) { return !IsPicture(k); });
    return keys;
}

RectTransform& Box(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
    auto& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return rect;
}

Text& Label(const std::string& name, Transform& parent, Vector2 centre, Vector2 size, const std::string& text, int fontSize) {
    auto& label = Box(name, parent, centre, size).gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = Color::FromBytes(40, 40, 60);
    return label;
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
Button& PageButton(const std::string& name, Transform& parent, float side, const std::string& picture) {
    auto& rect = Box(name, parent, {side * 220, 50}, {90, 90});
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = LoadSprite(picture);
    image.preserveAspect = true;
    return rect.gameObject().AddComponent<Button>();
}

}  // namespace

void BuildGalleryScene(Scene&) {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    cameraObject.AddComponent<Camera>().backgroundColor = Color::FromBytes(236, 240, 245);

    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    Transform& canvas = canvasObject.transform();

    auto& title = Label("Title", canvas, {0, -50}, {1200, 80}, "Gallery", 56);
    auto& titleRect = static_cast<RectTransform&>(title.transform());
    titleRect.anchorMin = titleRect.anchorMax = {0.5f, 1};
    auto& pageText = Label("Page", canvas, {0, 45}, {400, 60}, "", 36);
    auto& pageRect = static_cast<RectTransform&>(pageText.transform());
    pageRect.anchorMin = pageRect.anchorMax = {0.5f, 0};

    std::vector<std::string> keys = PictureKeys("pictures");
    for (auto& k : PictureKeys("ui")) keys.push_back(k);

    auto& pager = canvasObject.AddComponent<GalleryPager>();
    pager.pageLabel = pageText;
    const int perPage = kColumns * kRows;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        int onPage = static_cast<int>(i) % perPage;
        if (onPage == 0) {
            auto& page = GameObject::Create("GalleryPage" + std::to_string(i / perPage + 1), &canvas);
            page.AddComponent<RectTransform>().Stretch();
            pager.pages.push_back(page);
        }
        Transform& page = pager.pages.back()->transform();
        int column = onPage % kColumns, row = onPage / kColumns;
        Vector2 centre{(column - (kColumns - 1) / 2.0f) * kCellWidth, ((kRows - 1) / 2.0f - row) * kCellHeight - 10};

        SpritePtr sprite = LoadSprite(keys[i]);
        auto& picture = Box(sprite->name, page, centre + Vector2{0, 25}, {kPictureSize, kPictureSize});
        auto& image = picture.gameObject().AddComponent<Image>();
        image.sprite = sprite;
        image.preserveAspect = true;
        Label(sprite->name + "_label", page, centre + Vector2{0, -95}, {kCellWidth - 6, 40}, sprite->name, 24);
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
