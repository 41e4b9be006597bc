/*
 * Builds, multiplies, applies and inverts the affine matrices used for transforms. Vectors are
 * columns on the right, so in a * b the matrix b acts first. Applying and inverting both take the
 * bottom row to be 0, 0, 0, 1.
 */
#include "platform/core/Math.h"

namespace vn {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // Each starts as the identity, so only the four entries of its rotation plane need setting.
    Mat4 rx, ry, rz;
    rx.At(1, 1) = cx;
    rx.At(1, 2) = -sx;
    rx.At(2, 1) = sx;
    rx.At(2, 2) = cx;
    ry.At(0, 0) = cy;
    ry.At(0, 2) = sy;
    ry.At(2, 0) = -sy;
    ry.At(2, 2) = cy;
    rz.At(0, 0) = cz;
    rz.At(0, 1) = -sz;
    rz.At(1, 0) = sz;
    rz.At(1, 1) = cz;
    // Acts from right to left: the turn about Y comes first, then X, then Z.
    Mat4 r = rz * rx * ry;
    Mat4 out;
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale applies
    // before rotation.
    for (int row = 0; row < 3; ++row) {
        out.At(row, 0) = r.At(row, 0) * s.x;
        out.At(row, 1) = r.At(row, 1) * s.y;
        out.At(row, 2) = r.At(row, 2) * s.z;
    }
    out.At(0, 3) = t.x;
    out.At(1, 3) = t.y;
    out.At(2, 3) = t.z;
    return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += a.At(r, k) * b.At(k, c);
            out.At(r, c) = v;
        }
    return out;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation, as suits directions: with a translation of (5, 0, 0), the point (1,
// 0, 0) moves to (6, 0, 0) but the vector stays (1, 0, 0).
Vec3 Mat4::TransformVector(Vec3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Mat4 Mat4::Inverse() const {
    // Inverse of the 3x3 part by cofactors, then the translation.
    const float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    const float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    const float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    // The first row's cofactors serve twice: for the determinant, and as the first column of the
    // inverse.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 out;
    // A zero scale on an axis has no inverse; the result is then the identity.
    if (det == 0.f) return out;
    const float inv = 1.f / det;
    out.At(0, 0) = A * inv;
    out.At(1, 0) = B * inv;
    out.At(2, 0) = C * inv;
    out.At(0, 1) = -(b * i - c * h) * inv;
    out.At(1, 1) = (a * i - c * g) * inv;
    out.At(2, 1) = -(a * h - b * g) * inv;
    out.At(0, 2) = (b * f - c * e) * inv;
    out.At(1, 2) = -(a * f - c * d) * inv;
    out.At(2, 2) = (a * e - b * d) * inv;
    const Vec3 t{At(0, 3), At(1, 3), At(2, 3)};
    // Needs the 3x3 part finished. For scale 2 and translation 4 on x, this gives 2 and the
    // inverse translation is -2.
    const Vec3 it = out.TransformVector(t);
    out.At(0, 3) = -it.x;
    out.At(1, 3) = -it.y;
    out.At(2, 3) = -it.z;
    return out;
}

}  // namespace vn
