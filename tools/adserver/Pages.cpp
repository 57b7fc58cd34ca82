#include "adserver/Pages.h"

#include "host/Options.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace vumo {

namespace {

/// None of these exists. Each borrows a picture from the game.
struct Product {
    std::string name;
    std::string pitch;
    std::string smallPrint;
    std::string picture;
    std::string color;
};

const std::vector<Product> PRODUCTS = {
    {"フサフサ一番", "今なら三本が四本に！", "※数え方には個人差があります", "ManReal_1_1", "#22C3B5"},
    {"盛りすぎカメラ", "親にもバレない自撮りアプリ", "※顔認証は通らなくなります", "WomanReal_2_2", "#FF4F8B"},
    {"オニ金融", "借りるときだけ、ホトケ顔。", "※ご返済は命がけで", "boss_photo", "#7F57CF"},
    {"筋肉電報", "お祝いを大胸筋でお届け", "※ドアの幅をご確認ください", "ManReal_2_1", "#F5502F"},
    {"ピンゾロ道場", "一の目しか出ない人生へ", "※出入り禁止は自己責任です", "Dice_1", "#0E8F6B"},
    {"牧場しぼりたて便", "牛ごと届く。だから新鮮。", "※返品の際も牛ごとです", "WomanReal_1_1", "#3F8FD6"},
};

/// What the query says ends up in the page, so only digits of the expected kind are let through.
int numberIn(const Query& query, const std::string& key, int otherwise) {
    int value = otherwise;
    if (const auto found = query.find(key); found != query.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return std::clamp(value, 0, 100000);
}

std::string colorIn(const Query& query, const std::string& key, const std::string& otherwise) {
    const auto found = query.find(key);
    const bool isColor = found != query.end() && found->second.size() == 6 &&
                         found->second.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return isColor ? "#" + found->second : otherwise;
}

std::string escaped(const std::string& text) {
    std::string html;
    for (const char letter : text)
        html += letter == '<' ? "&lt;" : letter == '&' ? "&amp;" : letter == '\n' ? "<br>" : std::string(1, letter);
    return html;
}

std::string px(int length) {
    return std::to_string(length) + "px";
}

std::string page(const std::string& title, const std::string& background, const std::string& body) {
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + title +
           "</title><style>html{background:" + background +
           "}body{margin:0;font-family:sans-serif;color:#FFF4E0}a{display:block;color:inherit;"
           "text-decoration:none}img{border-radius:12px}h1,p{margin:0}.pill{background:#FFCC33;color:#3A2430;"
           "border:3px solid #3A2430;border-radius:22px;font-weight:bold;text-align:center}</style></head><body>" +
           body + "</body></html>";
}

std::string image(const Product& product, int height, const std::string& style = "") {
    return "<img src='/img/" + product.picture + ".png' style='height:" + px(height) + ";" + style + "'>";
}

std::string linkTo(const Product& product, const std::string& style, const std::string& content) {
    return "<a href='/shop/" + std::to_string(&product - PRODUCTS.data()) + "' style='" + style + "'>" + content +
           "</a>";
}

std::string strip(const Product& product, int height, const std::string& ink, const std::string& style = "") {
    const int inner = height - 12;
    return linkTo(
        product, "height:" + px(inner) + ";padding:6px 12px;color:" + ink + ";" + style,
        image(product, inner, "float:left;margin-right:14px") +
            "<div class='pill' style='float:right;font-size:20px;padding:6px 14px;margin-top:" + px(inner / 2 - 22) +
            "'>くわしく</div><h1 style='font-size:28px;padding-top:" + px(inner / 2 - 33) + "'>" + product.name +
            "</h1><p style='font-size:20px'>" + product.pitch + "</p>");
}

/// A poster in the shape of six by five.
std::string poster(const Product& product, int width) {
    const auto share = [width](int percent) { return px(width * percent / 100); };
    return page(product.name, product.color,
                linkTo(product, "height:" + share(80) + ";padding-top:" + share(3) + ";text-align:center",
                       "<h1 style='font-family:Reggae One;font-size:" + share(9) + "'>" + product.name + "</h1>" +
                           image(product, width * 43 / 100, "margin:" + share(2)) +
                           "<div class='pill' style='margin:0 " + share(7) + ";padding:" + share(1) +
                           ";font-size:" + share(6) + "'>" + product.pitch + "</div><p style='font-size:" + share(4) +
                           "'>" + product.smallPrint + "</p>"));
}

std::optional<std::string> adPage(const std::string& path, const Query& query) {
    const Product& product = PRODUCTS[numberIn(query, "xram", 0) % PRODUCTS.size()];
    const std::string background = colorIn(query, "bgcolor", product.color);
    const std::string ink = colorIn(query, "textcolor", "#FFF4E0");
    if (path == "/app_cm/300x250_disp_ver2.php")
        return poster(product, 480);
    if (!path.starts_with("/ad/"))
        return std::nullopt;
    if (path.ends_with("_600_500.php"))
        return poster(product, numberIn(query, "width", 540));
    if (path.ends_with("_fotter.php") || path.ends_with("_header.php") || path.ends_with("_feed.php"))
        return page(product.name, background, strip(product, numberIn(query, "icon_width", 100), ink));
    if (path.ends_with("_icon.php"))
        return page(
            product.name, background,
            linkTo(product, "text-align:center", image(product, numberIn(query, "width", 80), "vertical-align:top")));
    if (path.ends_with("_300_180.php"))
        return page(product.name, background,
                    linkTo(product, "height:74px;padding:8px 5px;font-size:18px;font-weight:bold;color:" + ink,
                           image(product, 62, "float:left;margin:6px 5px 6px 0") + product.name));
    return std::nullopt;
}

std::string wall(int height) {
    constexpr int ROW = 124;
    const int count = static_cast<int>(PRODUCTS.size());
    const std::string gap = px(std::max(12, (height - count * ROW) / (count + 1)));
    std::string rows;
    for (const Product& product : PRODUCTS)
        rows +=
            strip(product, ROW, "#FFF4E0", "margin:0 12px " + gap + ";border-radius:22px;background:" + product.color);
    return page("おすすめアプリ", "#1B0C2B", "<div style='padding-top:" + gap + "'>" + rows + "</div>");
}

std::string notice(const std::string& title, const std::string& text) {
    return page(title, "#2A1846",
                "<div style='padding:16px;text-align:center'><h1 style='color:#FFCC33;font-size:28px'>" + title +
                    "</h1><p style='font-size:20px'>" + text + "</p></div>");
}

std::optional<AdServer::Answer> picture(const std::string& path) {
    for (const Product& product : PRODUCTS) {
        if (path == "/img/" + product.picture + ".png") {
            const std::ifstream file(assetDirectory() + "/pictures/" + product.picture + ".png", std::ios::binary);
            return AdServer::Answer{200, (std::ostringstream() << file.rdbuf()).str(), "image/png"};
        }
    }
    return std::nullopt;
}

} // namespace

AdServer::Answer answerFor(const std::string& path, const Query& query, const std::string& host) {
    if (const auto ad = adPage(path, query))
        return {200, *ad};
    if (const auto file = picture(path))
        return *file;
    if (path == "/prof/index.php")
        return {200, wall(numberIn(query, "height", 840))};
    if (path == "/api_v1/ad_ng_list.php")
        return {200, "/about/\r\n/terms/\r\n", "text/plain"};
    if (path == "/api_v1/get_movie_urlstall.php")
        return {200, "http://" + host + "/movie", "text/plain"};
    if (path.starts_with("/install/") || path == "/APN/regist.php")
        return {200, "OK", "text/plain"};
    if (path == "/api_v1/tw_common.php")
        return {200, notice("みんなに教える", escaped(query.contains("in_msg") ? query.at("in_msg") : ""))};
    if (path == "/api_v1/review.php")
        return {200, notice("レビューありがとう", "社長が喜んでいます。借金は減りません。")};
    if (path.starts_with("/shop/"))
        return {200, notice("売り切れました", "この商品は、はじめから存在しません。")};
    if (path.starts_with("/kv-") || path == "/movie" || path.starts_with("/about/") || path.starts_with("/terms/"))
        return {200, notice("ミラベルカ", "恋を結んで、借金10億円を返せ！")};
    return {404, notice("404 Not Found", "ページが見つかりません。")};
}

} // namespace vumo
