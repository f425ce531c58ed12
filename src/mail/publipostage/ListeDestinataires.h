#pragma once
// TListeDestinataires: the people one e-mail is sent to, of several kinds (teachers, students,
// room managers, members of a teaching team, users of the program, parents): pairs (kind,
// number) without repeats, with a default kind for additions that name none, and the count of
// those who have an e-mail address, by kind. The base (and the users file, for users) are
// handed in for the counts.
//
//   TListeDestinataires l(TGenreDestinataire::DestProfesseur);
//   l.AjouterDestinataire(12);                                   // true
//   l.AjouterDestinataire(TGenreDestinataire::DestParent, 12);   // true: another kind
//   l.NombreAdresseEmailPresente(base, utilisateurs);            // parents left out

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TXiUtilisateur;

enum class TGenreDestinataire : uint8_t {
    DestProfesseur,
    DestEleve,
    DestResponsableSalle,
    DestEquipePedagogique,
    DestUtilisateur,
    DestParent
};
// A set of kinds: bit i for the kind of ordinal i.
using TEnsembleGenresDestinataire = uint32_t;
constexpr TEnsembleGenresDestinataire BitGenreDestinataire(TGenreDestinataire AGenre)
{
    return 1u << static_cast<uint32_t>(AGenre);
}
// Every kind but the parents (31), and every kind (63).
constexpr TEnsembleGenresDestinataire GenresDestinataireSansParents = 31u;
constexpr TEnsembleGenresDestinataire TousGenresDestinataire = 63u;

struct TDestinataireMail
{
    TGenreDestinataire Genre;
    uint32_t Ressource;
};

class TListeDestinataires
{
public:
    explicit TListeDestinataires(TGenreDestinataire AGenreParDefaut) : FGenreParDefaut(AGenreParDefaut) {}

    void ReinitialiserListe() { FListeDestinataire.clear(); }
    TGenreDestinataire GenreParDefaut() const { return FGenreParDefaut; }

    // False when the pair was already there.
    bool AjouterDestinataire(uint32_t ANumero) { return AjouterDestinataire(FGenreParDefaut, ANumero); }
    bool AjouterDestinataire(TGenreDestinataire AGenre, uint32_t ANumero);
    void AjouterListeDestinataires(const std::vector<uint32_t>& ANumeros)
    {
        AjouterListeDestinataires(FGenreParDefaut, ANumeros);
    }
    void AjouterListeDestinataires(TGenreDestinataire AGenre, const std::vector<uint32_t>& ANumeros);
    // Every pair of the other list, with its kinds.
    void AjouterListeDestinataires(const TListeDestinataires& AListe);

    bool Contient(TGenreDestinataire AGenre, uint32_t ANumero) const;
    int NombreDestinataire() const { return static_cast<int>(FListeDestinataire.size()); }
    int NombreDestinataire(TEnsembleGenresDestinataire AGenres) const;
    // 0 out of range; the default kind out of range.
    uint32_t NumeroDestinataire(int AIndex) const;
    TGenreDestinataire GenreDuDestinataire(int AIndex) const;

    // The pairs whose kind is in the set and whose person has an address (a missing article has
    // none); without a set, every kind but the parents. AUtilisateurs may be nullptr: users then
    // have none.
    int NombreAdresseEmailPresente(const TBaseXiOV& ABase, const TXiUtilisateur* AUtilisateurs,
                                   TEnsembleGenresDestinataire AGenres = GenresDestinataireSansParents) const;

private:
    TGenreDestinataire FGenreParDefaut;
    std::vector<TDestinataireMail> FListeDestinataire;
};

} // namespace orv
