#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

class Label;
class Slider;
class SoundSource;

/// One word that a voice quote can be made of.
struct QuoteWord {
    std::string word;
    SoundClip clip;
};

/// The words that avatars can say, and the player's own quote. It lives on the boot object for the whole run.
class QuoteList : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<QuoteList> Instance;
    static constexpr int kWords = 3; ///< In a quote.
    static constexpr std::array<int, kWords> kDefaultQuote{0, 5, 12};

    std::vector<QuoteWord> allWords; ///< A word id is an index here.
    std::array<int, kWords> myQuote = kDefaultQuote;
    float myPitch = 1.0f; ///< For this run only.

    void OnCreate() override;

    /// The key that keeps the word at a position of the quote.
    static std::string KeyOf(int position) { return "W" + std::to_string(position); }
};

/// The quote editor of the multiplayer menu: three word buttons, the list of words, a pitch and a preview.
class QuoteMaker : public Component {
public:
    Ref<Object> wordButton;                ///< The template of a button of the word list; its first child is the text.
    Ref<Object> wordGrid;                  ///< The word list's buttons go here.
    Ref<Object> wordList;                  ///< Shown while a position is being chosen.
    std::array<Ref<Label>, 3> wordButtons; ///< Each label's parent carries its position's picture.
    Ref<Slider> pitchSlider;
    int wordToSelect = 0;

    void OnCreate() override;
    void OnStart() override;

    void OpenWordList(int position);
    void SetWord(int wordId);
    void SetPitch();
    /// Plays the three words in turn, unless they are already playing.
    void PlayMyQuote();
    void PlayQuote();

private:
    const QuoteWord& WordAt(int position) const;

    Ref<QuoteList> list;
    Ref<SoundSource> aud;
    int currentWord = 0;
};

} // namespace vex
