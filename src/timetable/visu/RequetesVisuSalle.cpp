/*
 * Builds the text of a room from the pieces a caller selects, and the joined text of a list of
 * rooms in a selected order. A single room's text grows from left to right: code, name, long
 * label, site, with the group of rooms shown in angle brackets before the code and the name. The
 * list method first sorts the numbers, through an index or through the shared resource requests,
 * and then calls the single-room method for each number left.
 */
#include "timetable/visu/RequetesVisuSalle.h"

#include "domain/etablissements/LibelleSalle.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/TextesVisu.h"

namespace orv {

TRequetesVisuSalle::TRequetesVisuSalle(TXiRessource* AXiRessource, TXiLibelleSalle* AXiLibelleSalle, TXiSite* AXiSite,
                                       TParametresSite* AParametresSite, TRequetesSalles* ARequetesSalle,
                                       TRequetesVisuRessources* ARequetesVisuRessources)
    : FXiRessource(AXiRessource), FXiLibelleSalle(AXiLibelleSalle), FXiSite(AXiSite),
      FParametresSite(AParametresSite), FRequetesSalles(ARequetesSalle),
      FRequetesVisuRessources(ARequetesVisuRessources)
{
}

QString TRequetesVisuSalle::GetNomSalleSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                                       const QString& ASeparateur) const
{
    using P = TypeParametreAffichage;
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    if (!a)
        return QString();
    const TypeRessource& salle = a->Contenu;
    const TypeRessource* groupe = nullptr;
    // The group is searched only when requested. If the room has none, or the group's article is
    // missing, the pointer stays null and code and name appear without brackets.
    if (AParametres.Contient(P::PAI_GroupeSalle)) {
        const uint32_t g = FRequetesSalles->NumeroGroupeDeSalles(ANumero);
        if (const TArticle<TypeRessource>* ag = g != 0 ? FXiRessource->GetArticle(g) : nullptr)
            groupe = &ag->Contenu;
    }
    QString r;
    // The separator is put in only when something already stands before the piece, so the text
    // cannot start with one.
    const auto ajouter = [&](const QString& APiece) { r = r.isEmpty() ? APiece : r + ASeparateur + APiece; };
    // The code is the first piece, so it is assigned without a separator. For a group with code G1
    // and a room with code S2 it gives "<G1>S2".
    if (AParametres.Contient(P::PAI_Code))
        r = groupe ? QLatin1Char('<') + groupe->Code + QLatin1Char('>') + salle.Code : salle.Code;
    // A room without a name shows no group name either. With a group, the name is joined by a
    // fixed " - " and not by ASeparateur: continuing the example, a group Labo and a room Chimie
    // give "<G1>S2 - <Labo>Chimie". Without a code the text starts directly at "<Labo>".
    if (AParametres.Contient(P::PAI_Nom) && !salle.Nom.isEmpty()) {
        if (groupe)
            r = (r.isEmpty() ? QStringLiteral("<") : r + QStringLiteral(" - <")) + groupe->Nom + QLatin1Char('>') +
                salle.Nom;
        else
            ajouter(salle.Nom);
    }
    if (AParametres.Contient(P::PAI_LibelleLong)) {
        // An empty label is left out, otherwise it would add a separator with nothing behind it.
        const QString libelle = FXiLibelleSalle->NomCompletDeSalleNumero(ANumero);
        if (!libelle.isEmpty())
            ajouter(libelle);
    }
    // The site appears only if it is requested, sites are active in the settings and the room has
    // one. A missing site article or an empty site name adds nothing.
    if (AParametres.Contient(P::PAI_Site) && FParametresSite->SitesActifs() && salle.NumeroSite != 0)
        if (const TArticle<TypeSite>* site = FXiSite->GetArticle(salle.NumeroSite))
            if (!site->Contenu.Nom.EnChaine().isEmpty())
                ajouter(site->Contenu.Nom.EnChaine());
    return r;
}

QString TRequetesVisuSalle::StrNomSallesSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                                        const TypeParametresAffichage& AParametres,
                                                        const TypeParamsChampTri& AParamsTri,
                                                        const QString& ASeparateur) const
{
    using C = TypeParamChampTri;
    std::vector<uint32_t> salles;
    // Only one criterion is applied, the first found in the order code, long label, site; the name
    // order serves when none is set. The choice can also change which rooms appear: sorting by
    // long label drops rooms without a label, so their texts are missing from the result.
    if (AParamsTri.Contient(C::CT_Code))
        salles = FXiRessource->FIndexParGenreEtCodeEtNom->TrierNumeros(ATableauNumeros);
    else if (AParamsTri.Contient(C::CT_LibelleLong))
        salles = FRequetesVisuRessources->GetTableauSallesTrieesParLibelleLong(ATableauNumeros);
    else if (AParamsTri.Contient(C::CT_Site))
        salles = FRequetesVisuRessources->GetTableauSallesTrieesParSite(ATableauNumeros);
    else
        salles = FXiRessource->FIndexParGenreNomEtCode->TrierNumeros(ATableauNumeros);
    QStringList textes;
    // ASeparateur divides the pieces within one room; the rooms themselves are joined by
    // JoindreTextes.
    for (uint32_t n : salles)
        textes.append(GetNomSalleSelonParametres(n, AParametres, ASeparateur));
    return JoindreTextes(textes);
}

} // namespace orv
