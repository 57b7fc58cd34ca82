/*
 * Builds the answer to a request from its path and query alone, apart from picture files read from
 * the assets. `answerFor` tries the advertisements first, then the pictures, then the fixed paths,
 * and ends with a 404. An advertisement picks a product from one table, takes sizes and colours
 * from the query, and computes its layout in whole pixels, which `page` wraps into a document.
 * Products are passed on by reference into that table, because links are numbered by position in
 * it.
 */
#include "adserver/Pages.h"

#include "host/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace vumo {

namespace {

/// None of these exists, and each is drawn for this server alone.
struct Product {
    // The texts of a product go into the page as they are, so they must not contain markup.
    std::string name;
    std::string pitch;
    std::string smallPrint;
    // The bare name of the file; the address and the path on disk both add the folder and ".png".
    std::string picture;
    // Must be written as "#RRGGBB", because `isLight` reads the digits by their position.
    std::string color;
    std::string action;
};

// The position in this list is the number in the "/shop/" link and the one that `xram` selects, so
// reordering changes both.
const std::vector<Product> PRODUCTS = {
    {"フサフサ一番", "今なら三本が四本に！", "※数え方には個人差があります", "promo_tonic", "#1FA35C", "今すぐ注文"},
    {"盛りすぎカメラ", "親にもバレない自撮りアプリ", "※顔認証は通らなくなります", "promo_camera", "#FF4F8B",
     "無料で入手"},
    {"オニ金融", "借りるときだけ、ホトケ顔。", "※ご返済は命がけで", "promo_loan", "#7F57CF", "お申し込み"},
    {"筋肉電報", "お祝いを大胸筋でお届け", "※ドアの幅をご確認ください", "promo_telegram", "#F5502F", "今すぐ送る"},
    {"ピンゾロ道場", "一の目しか出ない人生へ", "※出入り禁止は自己責任です", "promo_dice", "#0E7C86", "入門する"},
    {"牧場しぼりたて便", "牛ごと届く。だから新鮮。", "※返品の際も牛ごとです", "promo_milk", "#3F8FD6", "お取り寄せ"},
};

constexpr const char* GOLD = "#FFCC33";
constexpr const char* INK = "#3A2430";
constexpr const char* CREAM = "#FFF4E0";
/// What the query says ends up in the page, so only digits of the expected kind are let through.
int numberIn(const Query& query, const std::string& key, int otherwise) {
    int value = otherwise;
    // `from_chars` leaves the value alone when there is no number or it does not fit an int, so
    // the default stays. It stops at the first other character: "12abc" gives 12, and "-5" is
    // raised to 0.
    if (const auto found = query.find(key); found != query.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return std::clamp(value, 0, 100000);
}

std::string colorIn(const Query& query, const std::string& key, const std::string& otherwise) {
    const auto found = query.find(key);
    // The query gives the six digits without "#": "FF8800" becomes "#FF8800", while "fff" or a
    // colour's name falls back to the default.
    const bool isColor = found != query.end() && found->second.size() == 6 &&
                         found->second.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return isColor ? "#" + found->second : otherwise;
}

/// Whether a colour "#RRGGBB" is light enough for coloured writing on it.
bool isLight(const std::string& color) {
    const auto channel = [&](int at) { return std::stoi(color.substr(at, 2), nullptr, 16); };
    // The weights add up to 1000, so white gives 255000 and the limit lies about halfway.
    // "#FFCC33" gives 201807 and is light; "#7F57CF" gives 112640 and is not.
    return channel(1) * 299 + channel(3) * 587 + channel(5) * 114 > 128000;
}

std::string escaped(const std::string& text) {
    std::string html;
    // Going byte by byte does not harm Japanese text, since in UTF-8 the bytes of such letters are
    // all 0x80 or above and match none of these signs.
    for (const char letter : text)
        html += letter == '<' ? "&lt;" : letter == '&' ? "&amp;" : letter == '\n' ? "<br>" : std::string(1, letter);
    return html;
}

std::string px(int length) {
    return std::to_string(length) + "px";
}

/// How wide a line is in ems: a Japanese letter is one, a Latin one about half.
double ems(const std::string& text) {
    double width = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Only the first byte of a longer UTF-8 letter has both top bits set; the bytes that
        // follow add nothing. "無料で入手 ▶" is six wide letters and a space, so 6.55.
        width += byte < 0x80 ? 0.55 : (byte & 0xC0) == 0xC0 ? 1.0 : 0.0;
    }
    return width;
}

/// The largest size up to `most` at which a line fits into `width` without being broken.
int fitted(const std::string& text, int width, int most) {
    // An em is as wide as the font size, so 300 pixels for 6 ems allow a size of 50, which `most`
    // may then lower. Counting at least one em avoids a division by zero for an empty text.
    return std::clamp(static_cast<int>(width / std::max(1.0, ems(text))), 6, most);
}

/// A line that is never broken, at the size at which it fits.
std::string line(const std::string& text, int width, int most, const std::string& style = "") {
    return "<div style='white-space:nowrap;overflow:hidden;font-size:" + px(fitted(text, width, most)) + ";" + style +
           "'>" + text + "</div>";
}

/// A page of exactly the slot's size: the layout is asked for the slot's width, and the body is its height, or as
/// high as it needs with none.
std::string page(const std::string& title, const std::string& background, int height, const std::string& body,
                 bool advert = true) {
    // The mark grows with the page within limits: a height of 100 gives 9, 400 gives 14, and 450
    // already reaches 15.
    const int mark = std::clamp(height / 28, 9, 15);
    // The body is positioned so that the mark, which is placed absolutely, sits in its corner. The
    // link's height of 100% refers to the body's, so one link fills the whole slot.
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + title +
           "</title><style>html{background:" + background + "}body{margin:0;padding:0;" +
           (height ? "height:" + px(height) + ";overflow:hidden;" : "") +
           "position:relative;font-family:sans-serif;color:" + CREAM +
           "}a{display:block;color:inherit;text-decoration:none;height:100%}h1,p{margin:0}"
           ".cta{background:" +
           GOLD + ";color:" + INK + ";border:2px solid " + INK +
           ";font-weight:bold;text-align:center;white-space:nowrap}"
           ".pr{position:absolute;top:2px;left:2px;background:" +
           INK + ";color:" + CREAM + ";border-radius:3px;padding:0 3px}</style></head><body>" + body +
           (advert
                ? "<div class='pr' style='font-size:" + px(mark) + ";line-height:" + px(mark * 4 / 3) + "'>広告</div>"
                : "") +
           "</body></html>";
}

std::string image(const Product& product, int side, const std::string& style = "") {
    return "<img src='/img/" + product.picture + ".png' style='width:" + px(side) + ";height:" + px(side) + ";" +
           style + "'>";
}

/// The product's picture on a tile of its colour.
std::string tile(const Product& product, int side, const std::string& style) {
    // The border lies outside the given side, so a tile takes up 4 pixels more in each direction;
    // callers subtract them beforehand.
    return "<div style='width:" + px(side) + ";height:" + px(side) + ";background:" + product.color +
           ";border:2px solid " + INK + ";border-radius:" + px(side / 5) + ";" + style + "'>" + image(product, side) +
           "</div>";
}

std::string linkTo(const Product& product, const std::string& style, const std::string& content) {
    // The number is the distance from the start of the table, so `product` must be an element of
    // `PRODUCTS` and not a copy.
    return "<a href='/shop/" + std::to_string(&product - PRODUCTS.data()) + "' style='" + style + "'>" + content +
           "</a>";
}

/// A button that asks to be pressed, `height` high, its label at a size that suits the height unless given.
std::string button(const Product& product, int height, const std::string& style, int size = 0) {
    size = size ? size : height * 9 / 20;
    // The border adds 2 pixels above and below, hence the 4 taken off. A line as high as the box
    // centres the label vertically.
    return "<div class='cta' style='height:" + px(height - 4) + ";line-height:" + px(height - 4) +
           ";font-size:" + px(size) + ";border-radius:" + px(height / 2) + ";padding:0 " + px(size * 3 / 4) + ";" +
           style + "'>" + product.action + " ▶</div>";
}

int buttonWidth(const Product& product, int height) {
    const int size = height * 9 / 20;
    // Must agree with what `button` draws: the label, its padding on both sides and the border.
    // For "無料で入手 ▶" at height 44 the size is 19, the label 125, the padding 28 and the border 4,
    // together 157.
    return static_cast<int>(std::ceil(ems(product.action + " ▶") * size)) + size * 3 / 2 + 4;
}

/// A strip for the screen's edge or a list: picture, name and pitch, and the button. A `width` of 0 is the screen's,
/// which the page is not told: it is laid out for the narrowest.
std::string strip(const Product& product, int width, int height, const std::string& ink, const std::string& style = "",
                  const std::string& headlineInk = "") {
    // At height 100 the padding is 7, the inside 86 and the picture 82, which its border brings
    // back to 86.
    const int pad = std::max(4, height / 14), inner = height - 2 * pad, picture = inner - 4;
    const int buttonHeight = std::min(44, inner * 11 / 20);
    // What is left for the writing. The four pads are the two edges, the gap after the picture and
    // the gap before the button. At height 100 with no width given, the 157 wide button leaves 640
    // - 28 - 86 - 157 = 369.
    const int text = (width ? width : 640) - 4 * pad - inner - buttonWidth(product, buttonHeight);
    const int headline = inner * 11 / 20, pitch = inner - headline;
    // The padding is counted into the link's height of 100%, which would otherwise overflow the
    // slot. Picture and button float and come before the writing, so that the two lines run
    // between them.
    return linkTo(
        product, "box-sizing:border-box;padding:" + px(pad) + ";color:" + ink + ";" + style,
        tile(product, picture, "float:left;margin-right:" + px(pad)) +
            button(product, buttonHeight, "float:right;margin:" + px((inner - buttonHeight) / 2) + " 0 0 " + px(pad)) +
            line(product.name, text, headline * 4 / 5,
                 "height:" + px(headline) + ";line-height:" + px(headline) + ";font-family:Reggae One" +
                     (headlineInk.empty() ? "" : ";color:" + headlineInk)) +
            line(product.pitch, text, pitch * 3 / 4,
                 "height:" + px(pitch) + ";line-height:" + px(pitch) + ";font-weight:bold"));
}

/// A poster in the shape of six by five: name, picture, pitch, button and small print.
std::string poster(const Product& product, int width) {
    const int height = width * 5 / 6;
    const auto share = [width](int percent) { return width * percent / 100; };
    const int inner = width - 2 * share(6);
    const int title = share(12), pitch = share(8), cta = share(11), print = share(5);
    // The picture gets the height that the other rows leave. At width 480 that is 400 - 14 - 57 -
    // 38 - 52 - 24 - 24 = 191. The last 24 covers the 9 pixels above the button and leaves 15 free
    // at the bottom.
    const int picture = height - share(3) - title - pitch - cta - print - share(5);
    // The oval behind the picture is 13/10 as wide as the picture, so a left margin of 3/20, half
    // of the surplus, centres it.
    return page(
        product.name, product.color, height,
        linkTo(product, "text-align:center;padding-top:" + px(share(3)),
               line(product.name, inner, share(10),
                    "height:" + px(title) + ";line-height:" + px(title) + ";font-family:Reggae One;color:" + GOLD) +
                   "<div style='height:" + px(picture) +
                   "'><div style='display:inline-block;width:" + px(picture * 13 / 10) + ";height:" + px(picture) +
                   ";background:" + CREAM + ";border-radius:" + px(picture / 2) + "'>" +
                   image(product, picture, "margin-left:" + px(picture * 3 / 20)) + "</div></div>" +
                   line(product.pitch, inner, share(6),
                        "height:" + px(pitch) + ";line-height:" + px(pitch) + ";font-weight:bold") +
                   "<div style='height:" + px(cta + share(2)) + "'>" +
                   button(product, cta, "display:inline-block;margin-top:" + px(share(2))) + "</div>" +
                   line(product.smallPrint, inner, share(3),
                        "height:" + px(print) + ";line-height:" + px(print) + ";opacity:.85")));
}

/// A square of an app's picture, with its name below when there is room.
std::string icon(const Product& product, int side, const std::string& background) {
    // The 8 pixels are the padding of 4 on top and the tile's border. Side 100 gives a name of 16
    // and a picture of 76, and 4 + 80 + 16 is 100 again; side 80 has no name and a picture of 72.
    const int name = side >= 100 ? side / 6 : 0, picture = side - name - 8;
    return page(product.name, background, side,
                linkTo(product, "text-align:center;padding-top:4px",
                       tile(product, picture, "display:inline-block") +
                           (name ? line(product.name, side - 4, name * 4 / 5, "line-height:" + px(name)) : "")));
}

/// The small wide one: the name on top, the picture and the button below.
std::string wide(const Product& product, int width, const std::string& background, const std::string& ink) {
    const int height = width * 90 / 150, pad = std::max(3, width / 30);
    // At width 150 the height is 90, the pad 5, the name's row 27 and the rest 58, which leaves 53
    // for the picture with its border.
    const int headline = height * 3 / 10, rest = height - headline - pad, picture = rest - pad;
    // The 12 pixels are the button's side paddings of 4 and its border, so `room` is what the
    // label itself may fill: 70 at width 150.
    const int buttonHeight = std::min(rest / 2, 30), room = width - 3 * pad - picture - 12;
    // The name starts 26 pixels in to clear the mark: at this height the mark's two letters of 9,
    // its padding of 6 and its offset of 2 end exactly there.
    return page(
        product.name, background, height,
        linkTo(product, "box-sizing:border-box;padding:0 " + px(pad) + ";color:" + ink,
               line(product.name, width - 2 * pad - 26, headline * 7 / 10,
                    "height:" + px(headline) + ";line-height:" + px(headline) + ";font-weight:bold;padding-left:26px") +
                   tile(product, picture - 4, "float:left") +
                   button(product, buttonHeight,
                          "float:right;padding:0 4px;margin-top:" + px((picture - buttonHeight) / 2),
                          fitted(product.action + " ▶", room, buttonHeight * 9 / 20))));
}

std::optional<std::string> adPage(const std::string& path, const Query& query) {
    // The remainder keeps each number inside the table: `xram` 1000 gives product 4. Without
    // `xram` it is the first product.
    const Product& product = PRODUCTS[numberIn(query, "xram", 0) % PRODUCTS.size()];
    // The colours from the query reach the feed, the icon and the small wide page; posters and
    // edge strips keep the product's own.
    const std::string background = colorIn(query, "bgcolor", product.color);
    const std::string ink = colorIn(query, "textcolor", CREAM);
    if (path == "/app_cm/300x250_disp_ver2.php")
        return poster(product, 480);
    // The poster above lies outside "/ad/", so it has to be matched before this check.
    if (!path.starts_with("/ad/"))
        return std::nullopt;
    if (path.ends_with("_600_500.php"))
        return poster(product, numberIn(query, "width", 540));
    if (path.ends_with("_fotter.php") || path.ends_with("_header.php"))
        return page(product.name, product.color, 100, strip(product, 0, 100, CREAM));
    if (path.ends_with("_feed.php")) {
        // `icon_width` serves as the height of the whole row, since the picture on its left fills
        // that height.
        const int height = numberIn(query, "icon_width", 100);
        return page(product.name, background, height,
                    strip(product, numberIn(query, "all_width", 420), height, ink, "",
                          isLight(background) ? product.color : GOLD));
    }
    if (path.ends_with("_icon.php"))
        return icon(product, numberIn(query, "width", 80), background);
    if (path.ends_with("_300_180.php"))
        return wide(product, numberIn(query, "width", 150), background, ink);
    return std::nullopt;
}

std::string wall(int width, int height) {
    // Above the first row there is room for the mark; each row is framed by a border of 3 above and below.
    constexpr int TOP = 24;
    const int count = static_cast<int>(PRODUCTS.size());
    // The space is shared out with a gap of 12 for each row. At height 840 this gives (840 - 24 -
    // 72) / 6 - 6 = 118.
    const int row = std::clamp((height - TOP - 12 * count) / count - 6, 96, 140);
    // Once the rows have reached 140, the surplus goes into the gaps: at height 1200 each is (1176
    // - 6 * 146) / 6 = 50. At 840 it stays 12, and 24 + 6 * (124 + 12) fills the page exactly.
    const int gap = std::max(12, (height - TOP - count * (row + 6)) / count);
    std::string rows;
    // The strip is 30 narrower than the wall: 12 of margin and 3 of border on each side.
    for (const Product& product : PRODUCTS)
        rows += "<div style='height:" + px(row) + ";margin:0 12px " + px(gap) + ";background:" + product.color +
                ";border:3px solid " + INK + ";border-radius:20px'>" + strip(product, width - 30, row - 6, CREAM) +
                "</div>";
    return page("おすすめアプリ", "#1B0C2B", height, "<div style='padding-top:" + px(TOP) + "'>" + rows + "</div>");
}

std::string notice(const std::string& title, const std::string& text) {
    // A height of 0 lets the page grow with its text. Title and text are inserted unchanged, so
    // text from a request has to be escaped by the caller.
    return page(title, "#2A1846", 0,
                "<div style='padding:16px;text-align:center'><h1 style='color:#FFCC33;font-size:28px'>" + title +
                    "</h1><p style='font-size:20px'>" + text + "</p></div>",
                false);
}

std::optional<AdServer::Answer> picture(const std::string& path) {
    for (const Product& product : PRODUCTS) {
        // The path is compared with those of the known products, and the file's name is taken from
        // the table, not from the request.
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
        return {200, wall(numberIn(query, "width", 620), numberIn(query, "height", 840))};
    if (path == "/api_v1/ad_ng_list.php")
        return {200, "/about/\r\n/terms/\r\n", "text/plain"};
    // A full address, because the text is shared outside the game; it leads back to this server's
    // "/movie" below.
    if (path == "/api_v1/get_movie_urlstall.php")
        return {200, "http://" + host + "/movie", "text/plain"};
    if (path.starts_with("/install/") || path == "/APN/regist.php")
        return {200, "OK", "text/plain"};
    // `at` throws for a missing key, so a request without a message gets an empty one instead.
    if (path == "/api_v1/tw_common.php")
        return {200, notice("みんなに教える", escaped(query.contains("in_msg") ? query.at("in_msg") : ""))};
    if (path == "/api_v1/review.php")
        return {200, notice("レビューありがとう", "社長が喜んでいます。借金は減りません。")};
    if (path.starts_with("/shop/"))
        return {200, notice("売り切れました", "この商品は、はじめから存在しません。")};
    if (path.starts_with("/kv-") || path == "/movie" || path.starts_with("/about/") || path.starts_with("/terms/"))
        return {200, notice("ミラベルカ", "恋を結んで、借金10億円を返せ！")};
    // Whatever matched none of the above ends here, so a new path has to be added before this
    // line.
    return {404, notice("404 Not Found", "ページが見つかりません。")};
}

} // namespace vumo
