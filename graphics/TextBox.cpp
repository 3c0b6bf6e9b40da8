/*
 * Shows a string one glyph quad at a time and runs its typing effect. Initialize and FromJson have
 * the shared font baked, Update moves mShownLetters and mLetterTimer on by a fixed step, and Draw
 * reads both to decide where to stop and how far the newest letter has faded in. Draw takes glyph
 * sizes from the font as it is baked at that moment and does not compare them with mSize.
 */
#include "graphics/TextBox.h"

#include <glad/gl.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Font.h"
#include "graphics/GraphicsManager.h"

TOVI_REGISTER_COMPONENT(TextBox);

namespace {
constexpr int kTextOrder = 500;
constexpr float kDefaultFontSize = 11.0f;
// Seconds added per Update, whatever time really passed: a letter time of 0.5 takes about 30
// updates.
constexpr float kStep = 1.0f / 60.0f;
}  // namespace

void TextBox::ToJson(Json::Value& out) { WriteMembers(out, GetMemberNames(), MemberRefs()); }

void TextBox::FromJson(const Json::Value& in) {
    ReadMembers(in, GetMemberNames(), MemberRefs());
    mOrder = kTextOrder;
    // Unlike Initialize, this does not look at the size the font already has.
    if (mSize != kDefaultFontSize)
        if (Font* font = GetFont()) font->Bake(mSize);
}

Font* TextBox::GetFont() const { return Font::Of(pFont); }

void TextBox::Initialize() {
    pTransform = GameObject::AddComponent<Transform>(pOwner);
    // Comes before the GetFont call below, so that the default font is baked at mSize too.
    if (!pFont) pFont = ResourceManager::GetInstance()->GetResource("Roboto-Medium.ttf");
    mOrder = kTextOrder;
    if (Font* font = GetFont())
        if (font->mSize != mSize) font->Bake(mSize);
    GraphicsManager::GetInstance()->AddRenderizable(this);
    JoinUpdateList();
}

void TextBox::Shutdown() {
    GraphicsManager::GetInstance()->RemoveRenderizable(this);
    LeaveUpdateList();
}

bool TextBox::UsesResource(Resource* resource) {
    if (resource == pFont) return true;
    const Font* font = GetFont();
    return font && resource == font->pAtlas;
}

void TextBox::Update() {
    if (!mIsAnimated || mShownLetters >= mText.size()) return;
    mLetterTimer += kStep;
    // The negated comparison also returns when either time is NaN.
    if (!(mLetterTimer >= mTimePerLetter)) return;
    ++mShownLetters;
    // The remainder is kept so that the average pace holds. With 0.02 per letter, the second
    // update reaches 0.033, shows a letter and leaves 0.013 for the next. At most one step is
    // taken per update, however short the letter time.
    mLetterTimer -= mTimePerLetter;
    // A blank or line break takes no time of its own: it comes with the letter before it.
    if (mShownLetters < mText.size() && (mText[mShownLetters] == ' ' || mText[mShownLetters] == '\n'))
        ++mShownLetters;
}

void TextBox::Draw(const Mat4& projection, const Mat4& view, Camera* /*camera*/) {
    if (!mIsVisible) return;
    const Font* font = GetFont();
    if (!font || !font->IsBaked()) return;

    GraphicsManager* graphics = GraphicsManager::GetInstance();
    glUseProgram(graphics->GetProgram(ShaderType::Text));
    const ProgramUniforms& u = graphics->GetUniforms(ShaderType::Text);

    const Vec2 p = pTransform->GetWorldPosition();
    const Vec2 scale = pTransform->GetWorldScale();
    const float theta = pTransform->GetWorldRotation() * kDegToRad;
    const float w = scale.x / 128.0f;  // world units per font pixel, across and up
    const float h = scale.y / 128.0f;

    // The matrices and the atlas are the same for every letter.
    glUniformMatrix4fv(u.mCamera, 1, GL_FALSE, view.Data());
    glUniformMatrix4fv(u.mProjection, 1, GL_FALSE, projection.Data());
    glUniform1i(u.mDiffuse, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, graphics->DiffuseTextureOf(font->pAtlas));

    float x = 0.0f;
    float y = 0.0f;
    float jx = 0.0f;
    float jy = 0.0f;
    for (std::size_t i = 0; i < mText.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(mText[i]);
        if (ch == '\n') {
            y -= scale.y * font->mLineHeight / 128.0f;
            x = 0.0f;
            continue;
        }
        // This runs ahead of the two checks below, so the first hidden letter and bytes without a
        // glyph take two random numbers as well.
        if (mIsVibrating) {
            const float r1 = Random01();
            const float r2 = Random01();
            jx = r1 * 0.02f + 0.01f;
            jy = r2 * 0.04f + 0.02f;
        }
        if (mIsAnimated && i > mShownLetters) break;
        // The pen does not move either, so such a byte leaves no gap.
        if (!font->HasGlyph(ch)) continue;

        Color colour = mColor;
        // Halfway to the next letter the newest one has half its alpha. Once mShownLetters equals
        // the length, no index matches and the last letter is opaque as mColor says.
        if (mIsAnimated && mFadeIn && i == mShownLetters) colour.a *= mLetterTimer / mTimePerLetter;

        const Glyph& g = font->GetGlyph(ch);
        const float width = w * std::fabs(g.x1 - g.x0);
        const float height = h * std::fabs(g.y1 - g.y0);
        // The middle of the glyph's box, not its corner. At scale 1, a glyph from x0 = 2 to x1 =
        // 10 is 8/128 wide and centred 6/128 to the right of the pen.
        const Vec3 centre{p.x + x + (g.x0 + g.x1) * 0.5f * w + mOffset.x + jx,
                          p.y + y + (g.y0 + g.y1) * 0.5f * h + mOffset.y + jy, 0.0f};
        Mat4 model = Math::Translate(Mat4(), centre);
        model = Math::Rotate(model, theta, {0.0f, 0.0f, 1.0f});
        model = Math::Scale(model, {width, height, 0.0f});

        Mat3 coordTrans;
        // Shrinks the texture coordinates to the glyph's part of the atlas and shifts them there:
        // with s0 = 0.25 and s1 = 0.5, coordinate 0 becomes 0.25 and 1 becomes 0.5.
        coordTrans[0] = {std::fabs(g.s1 - g.s0), 0.0f, 0.0f};
        coordTrans[1] = {0.0f, std::fabs(g.t1 - g.t0), 0.0f};
        coordTrans[2] = {g.s0, g.t0, 1.0f};

        glUniformMatrix4fv(u.mTransform, 1, GL_FALSE, model.Data());
        glUniformMatrix3fv(u.mCoordTrans, 1, GL_FALSE, coordTrans.Data());
        glUniform4f(u.mColor, colour.r, colour.g, colour.b, colour.a);
        graphics->DrawQuad();

        x += scale.x * g.advance / 128.0f;
        if (i + 1 < mText.size()) {
            const unsigned char next = static_cast<unsigned char>(mText[i + 1]);
            if (next != '\n' && font->HasGlyph(next)) x += scale.x * font->GetKerning(ch, next) / 128.0f;
        }
    }
}
