#pragma once
// The mark of a block (how a course drawn in one slice is highlighted), the identity of a block
// independent of the objects, and the small enumerations the grid records share.

#include <QHash>

#include <cstdint>
#include <initializer_list>

namespace orv {

enum class TypeMarqueBloc : uint8_t { cBlocNormal, cBlocSelectionne, cBlocPermutable, cBlocPermutableAvecPb, cBlocGenant };

// A set of marks: bit n is the mark of value n.
class TypeMarquesBloc
{
public:
    constexpr TypeMarquesBloc() = default;
    constexpr TypeMarquesBloc(std::initializer_list<TypeMarqueBloc> AMarques)
    {
        for (TypeMarqueBloc m : AMarques)
            FBits |= Bit(m);
    }
    constexpr bool Contient(TypeMarqueBloc AMarque) const { return (FBits & Bit(AMarque)) != 0; }
    constexpr bool EstVide() const { return FBits == 0; }

private:
    static constexpr uint8_t Bit(TypeMarqueBloc AMarque) { return uint8_t(1u << static_cast<uint8_t>(AMarque)); }
    uint8_t FBits = 0;
};

// A block as a course number and a slice: the key of the dictionaries of marks kept across a
// rebuild, when the block objects themselves are recreated.
struct TypeHashBloc
{
    uint32_t NumeroRef = 0;
    int32_t Tranche = 0;
    friend bool operator==(const TypeHashBloc&, const TypeHashBloc&) = default;
};

inline size_t qHash(const TypeHashBloc& ACle, size_t ASeed = 0)
{
    return ::qHash((quint64(ACle.NumeroRef) << 32) | quint32(ACle.Tranche), ASeed);
}

using TypeDictionnaireMarques = QHash<TypeHashBloc, TypeMarqueBloc>;

enum class TypePlacabiliteInfoCours : uint8_t { cInfoCoursPlace, cInfoCoursNonPlace, cInfoCoursManuel, cInfoCoursSimule };

// The state a diagnosis notification carries.
enum class TypeEnDiagnostic : uint8_t { cPasEnDiag, cEnDiagInchange, cEnDiagModifie };

} // namespace orv
