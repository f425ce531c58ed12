/*
 * Exports the groups as numbered rows, each optionally followed by the rows of its components. The
 * work is split in two: InitialiserExport reads the relations once and lays out the complete list
 * in FLignes, then each call of ProchainTupleExport takes the next entry and fills the field
 * objects created by DeclarerChamps. Those fields keep their values between calls, and the
 * component rows rely on it to repeat their group's code and name. RemplirRessource supplies the
 * values that both sorts of row have.
 */
#include "exchange/genres/groupes/ExportGroupe.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportListe.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/groupes/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampExportDiplomeOV.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/tables/RelationRessources.h"

#include <unordered_map>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportGroupe, TExportOV)

using G = TypeGenreRessource;

TExportGroupe::TExportGroupe() = default;

TExportGroupe::~TExportGroupe() = default;

// Gives the same formatter to the six occupancy fields. The casts bring the three period fields to
// their base type, because the braced list needs a single element type. The pointers are set by
// DeclarerChamps, which has to run first.
void TExportGroupe::SetFormateurOccupation(TFormateurOccupationOV AFormateur)
{
    for (TChampExportOccAnnuelleOV* champ : {FAnTaux, FAnDuree, FAnVolume, static_cast<TChampExportOccAnnuelleOV*>(FPerTaux),
                                             static_cast<TChampExportOccAnnuelleOV*>(FPerDuree),
                                             static_cast<TChampExportOccAnnuelleOV*>(FPerVolume)})
        champ->SetFormateur(AFormateur);
}

void TExportGroupe::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The class of the field to create is deduced from the type of the member pointer, so the
    // declaration of the member decides which field object each line below creates.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresGroupes_RS_ColNUMERO);
    champ(FIdent, "ID_EXT", GenresGroupes_RS_ColID_EXT);
    champ(FCode, "CODE", GenresGroupes_RS_ColCODE);
    champ(FNom, "NOM", GenresGroupes_RS_ColNOM);
    champ(FCodeCompos, "CODE_COMPOS", GenresGroupes_RS_ColCODE_COMPOS);
    champ(FNomCompos, "NOM_COMPOS", GenresGroupes_RS_ColNOM_COMPOS);
    champ(FEffSaisi, "EFF_SAISI", GenresGroupes_RS_ColEFF_SAISI);
    // Declared before any base is known: the dialogs offer the computed head-count and the
    // students only in a base managed by students.
    champ(FEffCalcule, "EFF_CALC", GenresGroupes_RS_ColEFF_CALC);
    champ(FAnTaux, "AN_TAUX", GenresGroupes_RS_ColAN_TAUX);
    champ(FAnDuree, "AN_DUREE", GenresGroupes_RS_ColAN_DUREE);
    champ(FAnVolume, "AN_VOL", GenresGroupes_RS_ColAN_VOL);
    champ(FPerTaux, "PER_TAUX", GenresGroupes_RS_ColPER_TAUX);
    champ(FPerDuree, "PER_DUREE", GenresGroupes_RS_ColPER_DUREE);
    champ(FPerVolume, "PER_VOL", GenresGroupes_RS_ColPER_VOL);
    champ(FEleves, "ID_ELEVE", GenresGroupes_RS_ColID_ELEVE);
}

void TExportGroupe::InitialiserExport(TCibleExport& ACible)
{
    // The cast gives null both for absent options and for options of another type; either way the
    // groups are exported without their components.
    const auto* options = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    const bool deployer = options != nullptr && options->DeployerLesRessources();
    FDureeEnDecimal = ACible.GetOptionsFormat() != nullptr && ACible.GetOptionsFormat()->DureeEnDecimal();
    // Counters, position and rows are reset here, so the same exporter can run again without
    // continuing its previous list.
    FCptData = 0;
    FNumSsLigne = 0;
    FPosition = 0;
    FLignes.clear();
    for (TChampExportOccPeriodeOV* champ : {FPerTaux, FPerDuree, FPerVolume})
        champ->SetSemainesAffichage(FSemaines);

    // The rows of the groups in the list's order: each group's own row, then its components'
    // rows by kind and name. The rows are gathered by group in one walk, so that a group's
    // components follow it whatever the sort values of their rows.
    TXiRelationRessources* relations = Base().XiRelationRessources();
    // The mask fills the first key of the index alone, and the count of 1 limits the search to
    // that key: the rows whose first resource is a group, in the order of the remaining keys.
    TypeRelationRessources masque;
    masque.GenreRessource1 = G::Groupe;
    std::vector<uint32_t> groupes;
    std::unordered_map<uint32_t, std::vector<uint32_t>> composantes;
    TypeRelationRessources ligne;
    for (const uint32_t n : relations->FIndexParGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 1)) {
        if (!relations->TryGet(n, ligne))
            continue;
        // Between two groups, only the relation of a group with itself counts: it is the group's
        // own row. It is kept if the export is automatic, or else if the row is both extracted and
        // visible. A link to a different group adds nothing.
        if (ligne.GenreRessource2 == G::Groupe) {
            if (ligne.NumeroRessource2 == ligne.NumeroRessource1 &&
                (SurExportAutomatique() || (ligne.EstExtrait && ligne.EstVisualisable)))
                groupes.push_back(ligne.NumeroRessource1);
        } else if (deployer && (ligne.GenreRessource2 == G::Classe || ligne.GenreRessource2 == G::TD ||
                                ligne.GenreRessource2 == G::Option)) {
            // Gathered even when the group itself is not kept, since its own row may come later in
            // the walk; the loop below ignores the components of such groups.
            composantes[ligne.NumeroRessource1].push_back(ligne.NumeroRessource2);
        }
    }
    // A component number of 0 marks the group's own row. A group g with components a and b gives
    // {g, 0}, {g, a}, {g, b}.
    for (const uint32_t g : groupes) {
        FLignes.push_back({g, 0});
        if (const auto c = composantes.find(g); c != composantes.end())
            for (const uint32_t composante : c->second)
                FLignes.push_back({g, composante});
    }
    if (FProgression) {
        // Progress is counted in groups, not rows, to match FCptData, which moves on group rows
        // alone.
        FProgression->SetValeurMax(uint32_t(groupes.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportGroupe::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    if (FPosition >= FLignes.size())
        return false;
    const TypeLigne ligne = FLignes[FPosition++];
    const TBaseXiOV& b = Base();
    if (ligne.Composante == 0) {
        ++FCptData;
        FNumSsLigne = 0;
        TypeRessource g;
        // An unreadable resource still produces its row, with blank values, so the numbering
        // follows the prepared list.
        if (!b.XiRessource()->TryGet(ligne.Groupe, g))
            g = TypeRessource();
        FNumero->SetVal(QString::number(FCptData));
        FCode->SetVal(g.Code);
        FNom->SetVal(g.Nom);
        FCodeCompos->SetVal(QString());
        FNomCompos->SetVal(QString());
        RemplirRessource(ligne.Groupe);
        if (FProgression)
            FProgression->SetValeur(uint32_t(FCptData));
    } else {
        // "CODE" and "NOM" keep the group's.
        ++FNumSsLigne;
        // The sub-number is padded to three digits: the second component of group 1 is "1.002".
        // The width is a minimum, so a thousandth component would read "1.1000".
        FNumero->SetVal(QStringLiteral("%1.%2").arg(FCptData).arg(FNumSsLigne, 3, 10, QLatin1Char('0')));
        FCodeCompos->SetCodeDiplome(b, ligne.Composante);
        FNomCompos->SetNomDiplome(b, ligne.Composante);
        RemplirRessource(ligne.Composante);
    }
    return true;
}

// Fills the columns that describe the row's own resource, whether group or component. This is why
// ID_EXT and EFF_SAISI change on a component row while CODE and NOM do not.
void TExportGroupe::RemplirRessource(uint32_t ARessource)
{
    const TBaseXiOV& b = Base();
    TypeRessource r;
    if (!b.XiRessource()->TryGet(ARessource, r))
        r = TypeRessource();
    FIdent->SetVal(r.Identifiant);
    FEffSaisi->SetVal(int32_t(r.EffectifSaisi));
    // The calculation is an optional function; when none is set the column shows 0.
    FEffCalcule->SetVal(FEffectifCalcule ? int32_t(FEffectifCalcule(ARessource, FSemaines)) : 0);
    using A = TypeAffichageOccupation;
    FAnTaux->SetValeur(b, A::AOccup_Taux, ARessource, FDureeEnDecimal);
    FAnDuree->SetValeur(b, A::AOccup_Duree, ARessource, FDureeEnDecimal);
    FAnVolume->SetValeur(b, A::AOccup_Volume, ARessource, FDureeEnDecimal);
    FPerTaux->SetValeur(b, A::AOccup_Taux, ARessource, FDureeEnDecimal);
    FPerDuree->SetValeur(b, A::AOccup_Duree, ARessource, FDureeEnDecimal);
    FPerVolume->SetValeur(b, A::AOccup_Volume, ARessource, FDureeEnDecimal);
    // The list is filled by additions, so it is emptied first; otherwise the students of the
    // previous row would stay in it.
    FEleves->Val().Vider();
    TypeEleve eleve;
    for (const uint32_t e : b.RequetesEleves()->ListeElevesDeRessourceNumeroDansLaDomaine(ARessource, FSemaines))
        if (b.XiEleve()->TryGet(e, eleve))
            FEleves->Val().Ajouter(eleve.Identifiant);
}

// Translates a column of the on-screen list into the key of the field to export. An occupancy
// column has three candidate fields, and FGenreAffichage picks one: with AOccup_Taux,
// "ColGroupeOccAnnuelle" gives "AN_TAUX". An unknown column gives an empty list.
QStringList TExportGroupe::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    const auto occupation = [this](const char* AVolume, const char* ATaux, const char* ADuree) -> QStringList {
        switch (FGenreAffichage) {
        case TypeAffichageOccupation::AOccup_Volume: return {QString::fromLatin1(AVolume)};
        case TypeAffichageOccupation::AOccup_Taux: return {QString::fromLatin1(ATaux)};
        case TypeAffichageOccupation::AOccup_Duree: return {QString::fromLatin1(ADuree)};
        }
        // Reached if the display kind is none of the three values; the column is then exported as
        // nothing.
        return {};
    };
    if (ANomColonne == u"ColGroupeOccAnnuelle")
        return occupation("AN_VOL", "AN_TAUX", "AN_DUREE");
    if (ANomColonne == u"ColGroupeOccPeriode")
        return occupation("PER_VOL", "PER_TAUX", "PER_DUREE");
    static const struct
    {
        const char* Colonne;
        const char* Champ;
    } correspondances[] = {
        {"ColGroupeCode", "CODE"},          {"ColGroupeNom", "NOM"},
        {"ColGroupeEffSaisi", "EFF_SAISI"}, {"ColGroupeEffCalcule", "EFF_CALC"},
        {"ColGroupeIdentifiant", "ID_EXT"},
    };
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return {QString::fromLatin1(c.Champ)};
    return {};
}

} // namespace orv
