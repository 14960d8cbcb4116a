#pragma once

#include <ZVK/nodes/shading/Specular.h>

namespace ZVK
{

extern const ZPropertyAccessor ZBlinnPropertyAccessor;

/// A Blinn material. A load, and a save in the binary form, work its shininess out anew from the eccentricity.
class ZBlinn : public ZNode<ZBlinn, ZSpecular, TypeId::kBlinn>
{
public:
    using ZNode::ZNode;

    float GetEccentricity() const { return m_eccentricity; }
    void SetEccentricity(float value) { m_eccentricity = value; }
    float GetSpecularRollOff() const { return m_specularRollOff; }
    void SetSpecularRollOff(float value) { m_specularRollOff = value; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZBlinnPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_eccentricity = 0;
    float m_specularRollOff = 0;
};

} // namespace ZVK
