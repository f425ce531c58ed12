/*
 * Turns each imported line into entities of the base while the lines are being validated, not in a
 * later transfer step. The declared fields hold the values of the current line, and ValiderTuple
 * reads them through EstDonne and Valeur, which treat an unmapped column and an empty cell alike.
 * It then finds or creates the subject, the module and the cursus, and links them by the numbers
 * returned, 0 meaning failure. FNumLib is the one result carried from line to line: it makes the
 * order of the lines matter and is reset by InitialiserImport.
 */
#include "exchange/genres/cursus/ImportCursusEtModules.h"

#include "domain/cursus/GenreApport.h"
#include "domain/matieres/TypologieCours.h"
#include "exchange/champs/ChampImportDuree.h"
#include "exchange/champs/ChampImportEnumere.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/cursus/ExportCursusEtModules.h"
#include "exchange/genres/cursus/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/RechercheCursus.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportCursusEtModules, TImportOV)

namespace {

bool OuvreLibelle(const QString& ANature)
{
    return CompareTextFr(ANature.trimmed(), QStringLiteral("Obligatoire à choix")) == 0;
}

bool AuChoix(const QString& ANature)
{
    // The unspaced and the spaced spellings are both among the values NATURE is declared with, so
    // both have to be recognised here.
    const QString n = ANature.trimmed();
    return CompareTextFr(n, QStringLiteral("AuChoix")) == 0 || CompareTextFr(n, QStringLiteral("Au choix")) == 0;
}

} // namespace

TImportCursusEtModules::TImportCursusEtModules() = default;

TImportCursusEtModules::~TImportCursusEtModules() = default;

void TImportCursusEtModules::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    // The raw pointer is kept in the member before the owning one is returned to the composite
    // being built. The import later reads the value through that member, without searching for the
    // field by name.
    const auto texte = [](TChampImportString*& AChamp, const char* ANom, bool AObligatoire) {
        Possede<TChampImportString> c = Creer<TChampImportString>(QString::fromLatin1(ANom), AObligatoire, 255);
        AChamp = c.get();
        return c;
    };
    // Within each pair the name is mandatory and the code optional, while the CURSUS and MODULE
    // groups are themselves optional under a mandatory ROOT.
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("ROOT"),
        ListeChamps(TChampImportExport::CreateComposite(
                        QStringLiteral("CURSUS"),
                        ListeChamps(texte(FCursusCode, "CURCODE", false), texte(FCursusNom, "CURNOM", true)), false),
                    TChampImportExport::CreateComposite(
                        QStringLiteral("MODULE"),
                        ListeChamps(texte(FModuleCode, "MODCODE", false), texte(FModuleNom, "MODNOM", true)), false)),
        true));
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("MATIERE"),
        ListeChamps(TChampImportExport::CreateComposite(
                        QStringLiteral("IDOUNOM"),
                        ListeChamps(texte(FMatiereNom, "MATNOM", false), texte(FMatiereId, "MATID", false)), true),
                    texte(FMatiereCode, "MATCODE", false)),
        false));
    FMatECTS = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("MATECTS"), false));
    FNature = AjouterChampType(Creer<TChampImportEnumere>(QStringLiteral("NATURE"), false));
    // OuvreLibelle and AuChoix compare against these very texts, so a spelling changed here must
    // be changed there too.
    FNature->SetListeValeurs(QStringList{QString(), QStringLiteral("Obligatoire à choix"), QStringLiteral("Obligatoire"),
                                         QStringLiteral("AuChoix"), QStringLiteral("Au choix")});
}

void TImportCursusEtModules::DeclarerChampsDeBase()
{
    // The entries point at fields made by an earlier declaration, so they are dropped before the
    // fields are declared for the current base. Without a base or a typology table the list stays
    // empty and no duration is imported.
    FDuree.clear();
    if (const TBaseXiOV* base = XiBase(); base != nullptr && base->XiTypologieCours() != nullptr)
        for (const uint32_t t : base->XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom()) {
            TypeTypologieCours typologie;
            // Number and field are stored together, so ValiderTuple can write each duration under
            // its typology without decoding the column name again. A typology that cannot be read
            // gets no column.
            if (base->XiTypologieCours()->TryGet(t, typologie))
                FDuree.push_back({t, AjouterChampType(Creer<TChampImportDuree>(NomChampTypologie(typologie.Nom), false))});
        }
}

void TImportCursusEtModules::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    // A label opened by an earlier import must not collect the elective lines of this one.
    FNumLib = 0;
}

// Nothing is left to transfer: ValiderTuple has already written each line to the base.
void TImportCursusEtModules::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

bool TImportCursusEtModules::EstDonne(const TChampImport* AChamp) const
{
    // The null tests come first because the calls after them dereference both pointers.
    // FCorrespondance is null until ValiderTuple has stored it.
    return AChamp != nullptr && FCorrespondance != nullptr && FCorrespondance->ConcerneChamp(AChamp) &&
           AChamp->ValeurEstRenseignee();
}

QString TImportCursusEtModules::Valeur(const TChampImportString* AChamp) const
{
    // An unmapped column, an empty cell and a cell of blanks all come back as an empty string, so
    // callers need only one isEmpty test.
    return EstDonne(AChamp) ? AChamp->Val().trimmed() : QString();
}

bool TImportCursusEtModules::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                          const TypeHandlerImportExport& AHandlerErreur)
{
    // Finding and creating are one call below, so a simulation has to leave before the first of
    // them to keep the base unchanged.
    if (EnSimulation())
        return true;
    // Stored before the first read, because EstDonne answers false without it and every value
    // would look absent.
    FCorrespondance = &ACorrespondance;
    // A number of 0 may come with a status that reports no error; the generic text then stands in
    // for the missing reason.
    const auto refuser = [&](const QString& ANom, const TStatut& AStatut) {
        return RefuserLigne(CodeImportCursusRefuse,
                            LoadResString(GenresCursus_RS_Introuvable).arg(ANom, AStatut ? MsgEchecSansRaison() : AStatut.Message()),
                            ANumeroLigne, AHandlerErreur);
    };
    const bool natureLue = FCorrespondance->ConcerneChamp(FNature);
    const QString nature = natureLue ? FNature->Val() : QString();
    const bool libelle = natureLue && OuvreLibelle(nature);
    const double ects = EstDonne(FMatECTS) ? double(FMatECTS->Val()) : 0.0;

    // 1. The subject, unless the line opens a label.
    uint32_t matiere = 0;
    const QString matNom = Valeur(FMatiereNom), matId = Valeur(FMatiereId);
    // A code alone does not designate a subject: a name or an identifier is needed. On a label
    // line the subject name is the text of the label, so looking it up here would create a subject
    // of that name.
    if ((!matNom.isEmpty() || !matId.isEmpty()) && !libelle) {
        const TypeReponseRecherche m = TrouverOuCreerMatiereParIdentifiant(Contexte(), matNom, Valeur(FMatiereCode), matId);
        if (m.Numero == 0)
            return refuser(matNom.isEmpty() ? matId : matNom, m.Statut);
        CompterCreation(cles_rapport::Matiere, m.Cree);
        matiere = m.Numero;
    }

    // 2. The module, then the cursus.
    uint32_t module = 0, cursus = 0;
    // Remembered for step 5, where a cursus created by this line must not also be counted as
    // modified.
    bool cursusCree = false;
    if (const QString nom = Valeur(FModuleNom); !nom.isEmpty()) {
        const TypeReponseRecherche m = TrouverOuCreerModule(Contexte(), nom, Valeur(FModuleCode));
        if (m.Numero == 0)
            return refuser(nom, m.Statut);
        CompterCreation(cles_rapport::Module, m.Cree, true);
        module = m.Numero;
    }
    if (const QString nom = Valeur(FCursusNom); !nom.isEmpty()) {
        const TypeReponseRecherche c = TrouverOuCreerCursus(Contexte(), nom, Valeur(FCursusCode));
        if (c.Numero == 0)
            return refuser(nom, c.Statut);
        CompterCreation(cles_rapport::Cursus, c.Cree, true);
        cursus = c.Numero;
        cursusCree = c.Cree;
    }

    if (libelle) {
        // 3. A label of the module, else of the cursus, for the following elective contributions.
        const QString texte = !matNom.isEmpty() ? matNom : Valeur(FModuleNom);
        // With MATNOM "Options", MODNOM "M1" and CURNOM "C1", the label "Options" is opened on
        // module M1. With MATNOM empty the label takes the text "M1", still on the module.
        if (!texte.isEmpty() && (module != 0 || cursus != 0)) {
            const TypeReponseLibelleCursus l =
                TrouverOuCreerLibelleMatiereCursus(Contexte(), texte, module != 0 ? TypeGenreApport::ApportModule : TypeGenreApport::ApportCursus,
                                                   module != 0 ? module : cursus, ects);
            // Kept after this line ends: the "AuChoix" lines that follow pass this number when
            // they create their contribution, while lines of another nature pass 0.
            FNumLib = l.Numero;
        }
    } else if (matiere != 0 && (module != 0 || cursus != 0)) {
        // 4. The contribution and its durations; one the cursus already holds is passed over.
        const TypeReponseRecherche a = TrouverOuCreerMatiereCursus(
            Contexte(), matiere, module != 0 ? TypeGenreApport::ApportModule : TypeGenreApport::ApportCursus,
            module != 0 ? module : cursus, natureLue && AuChoix(nature) ? FNumLib : 0, ects);
        // An empty duration is written as 0, not skipped. A cell of 1h30 is written as 150
        // centi-hours.
        if (a.Numero != 0)
            for (const DureeParTypologie& d : FDuree)
                (void)ModifierQuotiteMatiereCursus(Contexte(), a.Numero, d.NumeroTypologie,
                                                   d.Champ->ValeurEstRenseignee() ? d.Champ->Val().EnCentiemesDHeure() : 0);
    }

    // 5. The module attached to the cursus.
    if (cursus != 0 && module != 0) {
        // Done last because it needs both numbers. It does not depend on a subject, so a line
        // naming only a module and a cursus still attaches them.
        const TypeReponseRecherche r = TrouverOuCreerRelationCursusModule(Contexte(), cursus, module);
        if (r.Numero == 0)
            return RefuserLigne(CodeImportCursusRefuse,
                                LoadResString(GenresCursus_RS_RattachementRefuse).arg(r.Statut ? MsgEchecSansRaison() : r.Statut.Message()),
                                ANumeroLigne, AHandlerErreur);
        // A cursus that existed before this line and gains a module counts as modified. One
        // created above has already been counted as a creation.
        if (r.Cree && !cursusCree)
            AjouterModificationEntite(cles_rapport::Cursus, true);
    }
    return true;
}

} // namespace orv
