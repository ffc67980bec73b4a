/*
 * Keeps the player's quote of three word ids and lets the menu edit and play it. QuoteList loads
 * the ids from the settings and publishes itself as Instance; QuoteMaker picks that up in its
 * OnCreate, so the list has to be created first. A change goes from OpenWordList, which notes the
 * position, to SetWord, which stores the word there.
 */
#include "game/multiplayer/costume/quotes.h"

#include "engine/audio/sound_source.h"
#include "engine/storage/storage.h"
#include "engine/ui/buttons.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace vex {
namespace {

constexpr Color kPositionIdle{1, 1, 1, 0.392f};
constexpr Color kPositionChosen{1, 0.117f, 0.116f, 0.75f};

} // namespace

void QuoteList::OnCreate()
{
    Instance = this;
    for (int position = 0; position < kWords; ++position) {
        // With 20 words, a stored 99 at position 1 gives way to 5. The last default is 12, so
        // allWords needs at least 13 words.
        const int stored = Settings().GetInt(KeyOf(position), kDefaultQuote[position]);
        // A word that this game does not have, from a damaged or foreign store, gives way to the default.
        myQuote[position] = stored >= 0 && stored < std::ssize(allWords) ? stored : kDefaultQuote[position];
    }
}

void QuoteMaker::OnCreate()
{
    list = QuoteList::Instance;
    aud = Get<SoundSource>();
}

void QuoteMaker::OnStart()
{
    for (int id = 0; id < std::ssize(list->allWords); ++id) {
        Object& button = Clone(*wordButton, wordGrid);
        button.name = list->allWords[id].word;
        button.SetActive(true);
        button.Child(0)->Get<Label>()->text = list->allWords[id].word;
        button.Get<Button>()->onClick = [self = Ref(*this), id] { self->SetWord(id); };
    }
    for (int position = 0; position < QuoteList::kWords; ++position)
        wordButtons[position]->text = WordAt(position).word;
}

const QuoteWord& QuoteMaker::WordAt(int position) const
{
    return list->allWords.at(static_cast<size_t>(list->myQuote.at(static_cast<size_t>(position))));
}

void QuoteMaker::OpenWordList(int position)
{
    wordToSelect = position;
    for (int p = 0; p < QuoteList::kWords; ++p)
        wordButtons[p]->Owner().Parent()->Get<Image>()->color = p == position ? kPositionChosen : kPositionIdle;
    wordList->SetActive(true);
}

void QuoteMaker::SetWord(int wordId)
{
    list->myQuote[wordToSelect] = wordId;
    wordButtons[wordToSelect]->text = list->allWords[wordId].word;
    wordList->SetActive(false);
    // The word goes both into the list, for this run, and into the settings, under the key that
    // QuoteList::OnCreate reads at the next start.
    Settings().SetInt(QuoteList::KeyOf(wordToSelect), wordId);
    aud->PlayOneShot(list->allWords[wordId].clip);
}

void QuoteMaker::SetPitch()
{
    list->myPitch = pitchSlider->Value();
    aud->pitch = list->myPitch;
}

void QuoteMaker::PlayMyQuote()
{
    PlayQuote();
}

void QuoteMaker::PlayQuote()
{
    // Between words a timer is pending, and a further request returns here. currentWord carries
    // the place from call to call: 0, 1, 2, then back to 0.
    if (IsPending(&QuoteMaker::PlayQuote))
        return;
    aud->PlayOneShot(WordAt(currentWord).clip);
    ++currentWord;
    if (currentWord <= 2)
        After(WordAt(currentWord).clip.Length(), &QuoteMaker::PlayQuote);
    else
        currentWord = 0;
}

} // namespace vex
