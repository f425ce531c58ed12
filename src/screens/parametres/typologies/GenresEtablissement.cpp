/*
 * Runs the creation, renaming and deletion of establishment kinds through the enveloppes helpers,
 * which turn a service call into a status. Two further functions work on the record current in the
 * base's table: one deletes it, the other tells beforehand whether it has to stay.
 */
#include "screens/parametres/typologies/GenresEtablissement.h"

#include "data/acces/Enveloppes.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "platform/rtl/Exception.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TStatutOu<uint32_t> CreerGenreEtablissement(TBaseXiOV& ABase, const QString& ALibelle)
{
    return enveloppes::Creer<IServiceGenreEtablissement>(ABase,
        [&](IServiceGenreEtablissement& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatut ModifierLibelleGenreEtablissement(TBaseXiOV& ABase, uint32_t AGenre, const QString& ALibelle)
{
    return enveloppes::Modifier<IServiceGenreEtablissement>(ABase,
        [&](IServiceGenreEtablissement& s) { s.ModifierLibelle(AGenre, ALibelle); });
}

TStatut SupprimerGenreEtablissement(TBaseXiOV& ABase, uint32_t AGenre)
{
    return enveloppes::Modifier<IServiceGenreEtablissement>(ABase, [&](IServiceGenreEtablissement& s) { s.Supprimer(AGenre); });
}

TStatut SupprimerGenreEtablissementCourant(TBaseXiOV& ABase)
{
    // The current type's look-up may raise too; a raise without text gets the default reason.
    return StatutDeAppel(MsgEchecSansRaison(), [&ABase] {
        // The current record's number is read inside the callable, so a raise from that look-up
        // becomes a failed status like one from the deletion.
        return SupprimerGenreEtablissement(ABase, ABase.XiGenreEtablissement()->_Courant()->Numero());
    });
}

bool GenreEtablissementNonSupprimable(TBaseXiOV& ABase)
{
    try {
        TBaseXiOV& base = ABase;
        const uint32_t genre = base.XiGenreEtablissement()->_Courant()->Numero();
        // Number 0 stands for no usable current record and answers true, as does a raise below: in
        // doubt the kind is kept.
        if (genre == 0)
            return true;
        // The search for establishments of this kind comes first; EstSupprimable is asked only
        // when none is found.
        return !base.XiEtablissement()->NumerosArticlesDeGenreEtablissementNumero(genre).empty()
               || !base.XiGenreEtablissement()->EstSupprimable(genre);
    } catch (const Exception&) {
        return true;
    }
}

} // namespace orv
