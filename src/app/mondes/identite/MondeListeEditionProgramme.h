#pragma once
// TMondeListeEditionProgramme: the pick lists and pickers of persons' references answered over
// the open base: the entries of the places, countries, admission modes, provinces, parental links,
// professions and situations in their index order, their creation, renaming and deletion through
// the reference-list services of the open base (a refusal's reason kept for the user), whether an
// entry is still used and the base table's current entry; the boxes and the beep are the host's
// (THoteEcranProgramme), its question the one the lists always asked (yes without a box when the
// connected user's setting says not to confirm).
//
//   TMondeListeEditionProgramme monde(*base);
//   uint32_t lieu = 0;
//   if (EditerListeReference(monde, TypeGenreListeEdition::EditionLieuNaissance, lieu)) ...
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/personnes/listes/MondeListeEdition.h"

namespace orv {

class TBaseXiOV;

class TMondeListeEditionProgramme : public THoteEcranProgramme<IMondeListeEdition>
{
public:
    // ABase outlives the world.
    explicit TMondeListeEditionProgramme(TBaseXiOV& ABase);

    std::vector<TypeEntreeEdition> Entrees(TypeGenreListeEdition AGenre) override;
    TStatutOu<uint32_t> Creer(TypeGenreListeEdition AGenre, const QStringList& ATextes) override;
    TStatut Renommer(TypeGenreListeEdition AGenre, uint32_t ANumero, int AColonne, const QString& ATexte) override;
    bool EstSupprimable(TypeGenreListeEdition AGenre, uint32_t ANumero) override;
    TStatut Supprimer(TypeGenreListeEdition AGenre, uint32_t ANumero) override;
    void RendreCourant(TypeGenreListeEdition AGenre, uint32_t ANumero) override;
    bool Confirmer(const QString& AQuestion) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
