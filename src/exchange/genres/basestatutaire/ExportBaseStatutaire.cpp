/*
 * Writes one line per teacher in two stages. InitialiserExport fixes the list of teacher numbers,
 * either from the index by name or from the numbers handed in, and ProchainTupleExport then moves
 * one step along it per call, reads the teacher afresh and fills the fields. The two share the
 * list and the counter FCptData, so the first must have run before the second. DeclarerChamps
 * comes before both, since it sets the field pointers they write through.
 */
#include "exchange/genres/basestatutaire/ExportBaseStatutaire.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampExportDouble.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/basestatutaire/Messages.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportBaseStatutaire, TExportOV)

QString TexteCiviliteProfesseur(const TBaseXiOV& ABase, uint32_t ANumeroCivilite)
{
    // Number 0 means no civility and skips the lookup; a number no longer in the table gives the
    // same empty text. The import compares its cells with the result of this function, so a change
    // of the text here would make re-imported lines look modified.
    TypeCivilite c;
    return ANumeroCivilite != 0 && ABase.XiCivilite()->TryGet(ANumeroCivilite, c) ? c.Nom.EnChaine() : QString();
}

TExportBaseStatutaire::TExportBaseStatutaire() = default;

TExportBaseStatutaire::~TExportBaseStatutaire() = default;

void TExportBaseStatutaire::DeclarerChamps()
{
    // The fields of the base class are declared first, ahead of those added here.
    TExportOV::DeclarerChamps();
    // The class of field to create is deduced from the member passed in, so the declaration of the
    // member alone decides its type. The member keeps a plain pointer to the field handed over to
    // AjouterChampType.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    // The names in capitals are what correspondences and the column table below refer to. The
    // import uses the same ones, except for NUMERO, T2 and COEFF, which it does not read.
    champ(FNumero, "NUMERO", GenresBaseStat_RS_ColNUMERO);
    champ(FCivilite, "CIVILITE", GenresBaseStat_RS_ColCIVILITE);
    champ(FNom, "NOM", GenresBaseStat_RS_ColNOM);
    champ(FPrenom, "PRENOM", GenresBaseStat_RS_ColPRENOM);
    champ(FApport, "APPORT", GenresBaseStat_RS_ColAPPORT);
    champ(FT1, "T1", GenresBaseStat_RS_ColT1);
    champ(FT2, "T2", GenresBaseStat_RS_ColT2);
    champ(FT3, "T3", GenresBaseStat_RS_ColT3);
    champ(FNbMois, "NBMOIS", GenresBaseStat_RS_ColNBMOIS);
    champ(FApportMensuel, "APPORTMOI", GenresBaseStat_RS_ColAPPORTMOI);
    champ(FMode, "MODE", GenresBaseStat_RS_ColMODE);
    champ(FStatut, "STATUT", GenresBaseStat_RS_ColSTATUT);
    champ(FCoefficient, "COEFF", GenresBaseStat_RS_ColCOEFF);
    champ(FMaxHebdo, "T1HEBDO", GenresBaseStat_RS_ColT1HEBDO);
    champ(FMaxCycle, "T1CYCLE", GenresBaseStat_RS_ColT1CYCLE);
}

void TExportBaseStatutaire::InitialiserExport(TCibleExport&)
{
    // Counter and list are reset so that the same exporter can be run again without carrying lines
    // over.
    FCptData = 0;
    FListeProfs.clear();
    TXiRessource* ressources = Base().XiRessource();
    // Applied to both lists: the number must still exist, be a teacher's and have a name.
    // Filtering here keeps the size of the list equal to the number of lines expected, which the
    // progress maximum relies on.
    const auto estProfesseur = [&](uint32_t ANumero) {
        TypeRessource r;
        return ressources->TryGet(ANumero, r) && r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty();
    };
    if (SurExportAutomatique()) {
        // The mask gives the kind alone, and the order by name comes from the index itself,
        // without a sort here.
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Professeur;
        for (const uint32_t n : ressources->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1))
            if (estProfesseur(n))
                FListeProfs.push_back(n);
    } else {
        // The order handed in is kept, and a number given twice is written twice.
        for (const uint32_t n : FProfesseursExtraits)
            if (estProfesseur(n))
                FListeProfs.push_back(n);
    }
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeProfs.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportBaseStatutaire::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // The counter starts from 1 and is one ahead of the index. With two teachers, calls 1 and 2
    // write entries 0 and 1, and call 3 finds 3 > 2 and ends the export.
    ++FCptData;
    if (FCptData > int32_t(FListeProfs.size()))
        return false;
    const TBaseXiOV& b = Base();
    const uint32_t numero = FListeProfs[size_t(FCptData - 1)];
    TypeRessource r;
    if (!b.XiRessource()->TryGet(numero, r))
        return false;
    int32_t t1 = r.QuotiteT1, t2 = r.QuotiteT2, t3 = r.QuotiteT3;
    // The callback works on copies, which it may have altered before returning false; hence the
    // three values are taken again from the record.
    if (FActualisation && !FActualisation(numero, t1, t2, t3)) {
        t1 = r.QuotiteT1;
        t2 = r.QuotiteT2;
        t3 = r.QuotiteT3;
    }
    TypeStatutProfesseur statut;
    // One test for both the name and the coefficient, so that a statute number without a statute
    // gives an empty name and 0.
    const bool avecStatut = r.NumeroStatut != 0 && b.XiStatutProfesseur()->TryGet(r.NumeroStatut, statut);
    // The rank of the line in this export, not the teacher's number in the base.
    FNumero->SetVal(QString::number(FCptData));
    FCivilite->SetVal(TexteCiviliteProfesseur(b, r.NumeroCivilite));
    FNom->SetVal(r.Nom);
    FPrenom->SetVal(r.Prenom);
    // The annual quota is the stored one even when T1, T2 and T3 are actualised, so the three need
    // not add up to it.
    FApport->SetEnCentiemeHeure(r.QuotiteService);
    FT1->SetEnCentiemeHeure(t1);
    FT2->SetEnCentiemeHeure(t2);
    FT3->SetEnCentiemeHeure(t3);
    FNbMois->SetVal(r.NombreMoisDeTravail);
    FApportMensuel->SetEnCentiemeHeure(r.QuotiteMensuelle);
    // Fixed words, not translated ones: the import recognises "CalculReel" literally.
    FMode->SetVal(r.ModeCalculHS == TypeModeCalculHS::CalculReel ? QStringLiteral("CalculReel") : QStringLiteral("AvecT3Min"));
    FStatut->SetVal(avecStatut ? statut.Nom.EnChaine() : QString());
    // Written as a percentage: a coefficient of 1.5 gives 150.
    FCoefficient->SetVal(avecStatut ? b.XiStatutProfesseur()->ValeurCoefficient(r.NumeroStatut) * 100.0 : 0.0);
    FMaxHebdo->SetEnCentiemeHeure(r.QuotiteT1MaxHebdo);
    FMaxCycle->SetEnCentiemeHeure(r.QuotiteT1MaxCycle);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

QStringList TExportBaseStatutaire::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    // Two display columns, ColProfApport and ColProfApportAnnuel, lead to the same field APPORT.
    static const struct
    {
        const char* Colonne;
        const char* Champ;
    } correspondances[] = {
        {"ColProfCivilite", "CIVILITE"},   {"ColProfNom", "NOM"},          {"ColProfPrenom", "PRENOM"},
        {"ColProfApport", "APPORT"},       {"ColProfApportAnnuel", "APPORT"}, {"ColProfNbMois", "NBMOIS"},
        {"ColProfQuotiteMensuelle", "APPORTMOI"}, {"ColProfModeCalcul", "MODE"}, {"ColProfT1", "T1"},
        {"ColProfStatut", "STATUT"},       {"ColProfCoefficient", "COEFF"}, {"ColProfT2Th", "T2"},
        {"ColProfT3", "T3"},               {"ColProfT1MaxHebdo", "T1HEBDO"}, {"ColProfT1MaxCycle", "T1CYCLE"},
    };
    // The comparison is exact, case included; an unknown column gives an empty list.
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return {QString::fromLatin1(c.Champ)};
    return {};
}

} // namespace orv
