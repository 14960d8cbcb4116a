#include <ZVK/nodes/shading/Phong.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

void ZPhong::Fields(ZFieldIO& io)
{
    ZSpecular::Fields(io);
    // The binary form of version 3 has it in the head.
    if (io.IsText() || io.Since(4))
        io.Field("shininess", m_shininess);
}

} // namespace ZVK
