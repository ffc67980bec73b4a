/*
 * Returns the fixed text of the story as two lists in which the position of an entry is its
 * meaning: twelve goals and nine conversations, each a row of sentences. Nothing but the order
 * ties the lists together, so an entry added to one usually needs its counterpart in the other.
 */
#include "content/scenes/gameplay/story_lines.h"

namespace vex {

std::vector<std::string> StoryGoals()
{
    // Some lines repeat facts that are set where the objects are built, such as the three gadgets
    // and the battery's place west of the airfield. The price of $3000 is also named in the
    // conversations.
    return {
        "Find Vezid on the east edge of town.",
        "Park Vezid's slightly borrowed saloon on the circle by the harbour.",
        "Win the race: through every gate before the clock stops.",
        "Find Vezid's three lost gadgets around town.",
        "Bring Vezid $3000 for his business licence.",
        "Pick up the big battery lying in the country, west of the airfield.",
        "Teach the Sunflower Seed Gang some manners.",
        "Photograph the number on Varora's cell with the phone's camera.",
        "Drive three taxi fares in a row, each on time.",
        "Break Varora out of jail.",
        "Lose the police!",
        "Get Varora home.",
    };
}

std::vector<Dialogue> StoryDialogues()
{
    // Conversation number n hands out goal n + 1: entry 0 asks for the saloon to be parked, which
    // is goal 1, and entry 8 leads to the break-out, goal 9. Goal 0 is finding Vezid himself, and
    // the last two goals, 10 and 11, follow the break-out without a conversation. Most entries
    // first close the goal before, so moving one breaks its opening line as well.
    return {
        {{"Ah, my friend! You have the face of somebody who can drive.",
          "My cousin's car must visit the harbour tonight. Do not ask why the harbour.",
          "It stands in my yard. Park it on the glowing circle by the water.",
          "If it explodes, come back. I always have another one."}},
        {{"Delivered, and only a little scratched? You are a natural!",
          "My racing friends say nobody beats their time round the block.",
          "Go through every gate before the clock stops. Do not stop for ducks.",
          "The car is warming up. Like my heart."}},
        {{"You drive like my grandmother, and that is the highest praise.",
          "Last night my three gadgets fell out of my pockets, all over town.",
          "They glow, they spin, they are very expensive. Bring them back."}},
        {{"Small problem. My gadgets need a business licence.", "The licence costs $3000.",
          "You pay, and I remember you in my will. Which is empty, but still.",
          "Come back when your pockets are heavy."}},
        {{"You paid! I knew you were not only pretty.",
          "Now the gadgets need a battery. A big one, the size of a suitcase.",
          "Someone left it in the fields west of the airfield. Nobody wants it. Except us."}},
        {{"A battery! Now we have power.", "Bad news: the Sunflower Seed Gang spits shells all over my pavement.",
          "Go to their corner by the harbour and show them what a broom is for. Or a fist."}},
        {{"The pavement is clean. My heart is clean. Now, the truth.",
          "My dear friend Varora sits in the jail, for parking on a policeman.",
          "Take a picture of the number on her cell with your phone. For planning."}},
        {{"Cell forty-two. A lucky number in my village.",
          "For the escape we need a getaway driver who knows every street.",
          "Drive three taxi fares in a row, each on time. Then you know them all."}},
        {{"A real taxi driver! Your hair even smells of it.",
          "Today we free Varora. The battery opens the door, the gadgets confuse the guards.",
          "What could go wrong? Many things. Let us go!"}},
    };
}

} // namespace vex
