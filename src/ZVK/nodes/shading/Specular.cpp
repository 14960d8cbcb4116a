/*
 * Adds the specular channel to the inputs, fields and properties of ZLambert, with the base going
 * first so that its entries keep their place in the list and in the file.
 */
#include <ZVK/nodes/shading/Specular.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

ZArray<ZColourChannel*> ZSpecular::GetInputs()
{
    ZArray<ZColourChannel*> inputs = ZLambert::GetInputs();
    inputs.Append(&m_specular);
    return inputs;
}

void ZSpecular::Fields(ZFieldIO& io)
{
    ZLambert::Fields(io);
    // Version 3 files bring the colour through TakeVersion3Head instead.
    if (io.Since(4))
        io.Values(m_specular);
}

void ZSpecular::TakeVersion3Head(const Version3Head& head)
{
    ZLambert::TakeVersion3Head(head);
    m_specular.TakeValue(head.specular);
    m_shininess = head.shininess;
}

// clang-format off
const ZPropertyAccessor ZSpecularPropertyAccessor{ZSpecular::kType, ZLambertPropertyAccessor, {
    Property<&ZSpecular::GetSpecular, &ZSpecular::SetSpecular>(8, "specular", kAnimatable),
    Property<&ZSpecular::GetShininess, &ZSpecular::SetShininess>(9, "shininess", kAnimatable),
}};
// clang-format on

} // namespace ZVK
