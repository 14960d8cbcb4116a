/*
 * Builds nodes with the "hero:" prefix and added attributes of several types, then keys, connects
 * and shades them under an existing "stage".
 */
#include "sample/Families.h"

#include <host/Geometry.h>

namespace host::sample
{

void AddReference()
{
    Node& hand = AddTransform("hero:hand", &GetNode("stage")).Set("translate", {-2, 3, 0});
    hand.Add(attr::Bool("isLeft", "", true))
        .Add(attr::Int("fingers", "", 5))
        .Add(attr::Float("grip"))
        .Add(attr::Double3("reach", "", {0.5, 0, 2}))
        .Add(attr::String("rigFile"))
        .Add(attr::Message("holds"))
        .Set("rigFile", R"(C:\rigs\the "new" hand.ma)");
    // "grip" is itself an added attribute, so it can be keyed only after the Add chain has run.
    Animate(hand["grip"], {{1, 0}, {24, 1}});

    Node& shield = AddGrid("hero:shield", 1, 1, &hand).Add(attr::Double("weight", "", 4.5));
    Connect(shield["message"], hand["holds"]);

    Node& paint = AddNode("lambert", "hero:paint").Add(attr::Colour("worn", "", {0.5, 0.25, 0}));
    AssignMaterial(shield, paint);
}

} // namespace host::sample
