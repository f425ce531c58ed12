/*
 * Builds the cell text for a promotion, TD or option and for a room, by looking their numbers up
 * in the base. Each setter replaces FVal entirely. In the code shown here, a number that is 0 or
 * not found gives an empty text, while a missing parent or group only drops the bracketed prefix.
 */
#include "exchange/ov/champs/ChampExportDiplomeOV.h"

#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "exchange/ov/champs/NotationPromotion.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"

namespace orv {

TChampExportDiplomeOV::~TChampExportDiplomeOV() = default;

void TChampExportDiplomeOV::SetNomDiplome(const TBaseXiOV& ABase, uint32_t ARessource)
{
    // The first flag chooses between name and code: false here, true in SetCodeDiplome.
    FVal = NomRessourceAvecDiplome(ABase, ARessource, false, true);
}

void TChampExportDiplomeOV::SetCodeDiplome(const TBaseXiOV& ABase, uint32_t ARessource)
{
    FVal = NomRessourceAvecDiplome(ABase, ARessource, true, true);
}

void TChampExportDiplomeOV::SetCodeEtNomDiplome(const TBaseXiOV& ABase, uint32_t ARessource)
{
    // Cleared first, so a field reused from line to line doesn't keep the previous text when the
    // lookup fails.
    FVal.clear();
    TypeRessource r;
    if (ARessource == 0 || !ABase.XiRessource()->TryGet(ARessource, r))
        return;
    const QString texte = r.Code + QLatin1Char(' ') + r.Nom;
    TypeRessource diplome;
    const uint32_t mere = ABase.RequetesRessources()->NumeroMere(ARessource);
    // Only a TD or an option with a parent other than itself that can be found gets the prefix;
    // anything else is written as plain "code name".
    if ((r.Genre != TypeGenreRessource::TD && r.Genre != TypeGenreRessource::Option) || mere == 0 ||
        mere == ARessource || !ABase.XiRessource()->TryGet(mere, diplome)) {
        FVal = texte;
        return;
    }
    // Stays empty when the resource has no partition or its record isn't found; the promotion is
    // still written.
    QString partition;
    if (const uint32_t p = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource); p != 0) {
        TypePartition tp;
        if (ABase.XiPartition()->TryGet(p, tp))
            partition = tp.Nom;
    }
    FVal = EcrireNomDiplome(diplome.Code + QLatin1Char(' ') + diplome.Nom, partition, texte);
}

TChampExportSalleOV::TChampExportSalleOV(const QString& ANom, const QString& ANomColonne, bool AAvecGroupeSalle)
    : TChampExportString(ANom, ANomColonne, false), FAvecGroupeSalle(AAvecGroupeSalle)
{
}

TChampExportSalleOV::~TChampExportSalleOV() = default;

void TChampExportSalleOV::SetValeurNom(const TBaseXiOV& ABase, uint32_t ASalle)
{
    SetValeur(ABase, ASalle, false);
}

void TChampExportSalleOV::SetValeurCode(const TBaseXiOV& ABase, uint32_t ASalle)
{
    SetValeur(ABase, ASalle, true);
}

void TChampExportSalleOV::SetValeur(const TBaseXiOV& ABase, uint32_t ASalle, bool ACode)
{
    FVal.clear();
    TypeRessource salle;
    if (ASalle == 0 || !ABase.XiRessource()->TryGet(ASalle, salle))
        return;
    // Set before the group is looked up, so the room alone remains when there is no group.
    FVal = ACode ? salle.Code : salle.Nom;
    if (!FAvecGroupeSalle)
        return;
    TypeRessource groupe;
    const uint32_t numeroGroupe = ABase.RequetesSalles()->NumeroGroupeDeSalles(ASalle);
    // A room that is its own group gets no prefix. By code, room "B12" in group "LAB" gives
    // "<LAB>B12".
    if (numeroGroupe != 0 && numeroGroupe != ASalle && ABase.XiRessource()->TryGet(numeroGroupe, groupe))
        FVal = QLatin1Char('<') + (ACode ? groupe.Code : groupe.Nom) + QLatin1Char('>') + FVal;
}

} // namespace orv
