/*
 * Registers what a timetable base stores for the version it is given: the parameter blocks and one
 * stored table per usable registry row. SetBaseXi keeps a typed pointer to the attached base, from
 * which the registration takes the parameter blocks and the external files are reached.
 * CreerNetDonnees builds the table list again for a version, keeping each table at the rank of its
 * registry row, which NetTableOV relies on. A whole save and a change of the base's name both act
 * on the external files.
 */
#include "storage/baseov/NetBaseOV.h"

#include "core/serialisation/NetException.h"
#include "data/base/NetParametresBase.h"
#include "data/base/NetXi.h"
#include "data/base/OutilsErreurs.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "storage/baseov/Messages.h"
#include "storage/parametres/NetFichierParametresOV.h"
#include "storage/publication/NetFichierExterne.h"
#include "timetable/base/BaseXiOV.h"

#include <QHash>

namespace orv {

TNetBaseOV::TNetBaseOV(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                       TypeClasseFormatterFichier AFormatterClass,
                       const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                       TMulticastEventsManager* AGestionnaireEvenementsExterne,
                       TFabriqueSessionDeTravail ASessionDeTravailClass)
    : TNetBaseMonoFichier(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                          AGestionnaireEvenementsExterne, &TNetFichierParametresOV::Fabrique, ASessionDeTravailClass)
{
}

void TNetBaseOV::AfterConstruction()
{
    TNetBaseMonoFichier::AfterConstruction();
    GestionnaireEvenements()->Event<TEvenementNetBase>().Add(
        TEvenementNetBase::De<&TNetBaseOV::SurEvenementNetBase>(this));
}

void TNetBaseOV::SetBaseXi(TBaseXi* ABaseXi)
{
    // A null base is accepted and detaches: baseOV then stays null and no parameter block is
    // registered. Only a non-null base of another class raises.
    TBaseXiOV* baseOV = nullptr;
    if (ABaseXi) {
        baseOV = dynamic_cast<TBaseXiOV*>(ABaseXi);
        if (!baseOV)
            throw EInvalidCast(stockagebaseov::MsgBaseXiNonOV);
    }
    // The class check comes before both assignments, so a refused base leaves the inherited
    // pointer and FBaseXiOV as they were and the two stay in step.
    TNetBaseMonoFichier::SetBaseXi(ABaseXi);
    FBaseXiOV = baseOV;
}

IPtr<IErreur> TNetBaseOV::EcrireBase(IProgression* AProgression)
{
    // Answered errors are articles left out of a file that was written all the same; a file that
    // could not replace the former one raises, and the undo information then stays.
    IPtr<IErreur> erreur = TNetBaseMonoFichier::EcrireBase(AProgression);
    // The cast gives null both when nothing is registered under that name and when it is of
    // another class; there is then no undo information to drop.
    if (auto* fichiers = dynamic_cast<TNetFichierExterne*>(ChercherNetDonnee(QStringLiteral("FICHIEREXTERNE"))))
        fichiers->OublierAnnulations();
    return erreur;
}

TNetXi* TNetBaseOV::NetTableOV(int32_t ARang) const
{
    // The sign is tested before the conversion to size_t, which would turn -1 into a huge rank. A
    // rank outside the registry and a row without a stored table both answer null.
    return ARang >= 0 && size_t(ARang) < FNetTablesOV.size() ? FNetTablesOV[size_t(ARang)] : nullptr;
}

void TNetBaseOV::DeclarerNetDonneesParametres()
{
    if (!FBaseXiOV)
        return;
    TBlocsParametresOV blocs;
    blocs.Temps = FBaseXiOV->ParametresTemps();
    blocs.DemiPension = FBaseXiOV->DemiPension();
    blocs.LibelleHeure = FBaseXiOV->LibelleHeure();
    blocs.Site = FBaseXiOV->ParametresSite();
    blocs.StatutProfesseur = FBaseXiOV->ParametresStatutProfesseur();
    blocs.Configuration = FBaseXiOV->ParametresConfiguration();
    blocs.ParametresTaches = FBaseXiOV->ParametresTaches();
    blocs.EtablissementEntete = FBaseXiOV->ParametresEtablissementEntete();
    blocs.ModificationTraduction = FBaseXiOV->ParametresModificationTraduc();
    DeclarerNetDonnee(GetSuffixe(), CreerNetDonneeParametresOV(this, blocs));
}

void TNetBaseOV::CreerNetDonnees()
{
    // The layouts of 7.0.99 up to 8.0.0 hold texts, which a raw record of those bases cannot.
    const TypeVersion version = GetVersion();
    // The lower bound is included and the upper one is not: 7.0.99 and 7.5.0 raise, 8.0.0 goes on.
    // The test comes before any registration for the new version.
    if (!version.EstInferieureANumeros(7, 0, 99, 0, 3) && version.EstInferieureANumeros(8, 0, 0, 0, 3))
        base::LeverAvecErreur<EExceptionLectureFichier>(
            Format(stockagebaseov::MsgVersionNonLisible, {version.EnChaine(false, 3, QString())}));

    TNetBaseMonoFichier::CreerNetDonnees();

    // Files of bases before 6.0.99 refer to articles by their position in the file.
    const TypeVersion lue = GetVersionLue();
    const bool versionLue = lue.NoVersion || lue.NoSousVersion || lue.NoRelease || lue.NoSousRelease;
    // Cleared first, so that a base going from an old version to a later one does not keep the
    // former manager.
    FGestionnairePositions = nullptr;
    if (versionLue && lue.EstInferieureANumeros(6, 0, 99, 0, 3))
        FGestionnairePositions =
            IPtr<IGestionCleEtrangereALaPosition>(CreerPartage<TGestionnaireCleEtrangereALaPosition>());

    // Rows name their in-memory table by class name; this map finds the class among the tables the
    // base holds. Without a base it stays empty, and only rows that make a temporary table pass.
    QHash<QString, TClasse> classes;
    if (TBaseXi* baseXi = BaseXi())
        for (int32_t i = 0; i < baseXi->NombreTables(); ++i)
            classes.insert(baseXi->Table(i)->ClassType().Nom(), &baseXi->Table(i)->ClassType());

    const std::vector<TypeLigneNetTableOV>& lignes = RegistreNetTablesOV();
    // One slot per row, null until filled: a skipped row keeps its rank, and the pointers of the
    // former version are dropped.
    FNetTablesOV.assign(lignes.size(), nullptr);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TypeLigneNetTableOV& l = lignes[i];
        TypeEnregistrementNetXi e;
        if (l.Enregistrement) {
            e = l.Enregistrement();
        } else {
            e.Nom = QString::fromLatin1(l.Nom);
            e.Suffixe = QString::fromLatin1(l.Suffixe);
            e.FichierBase = l.FichierBase;
            for (int k = 0; k < 4; ++k)
                e.Depuis[k] = l.Depuis[k];
        }
        // A table the timetable base does not hold (a table of older bases only) is not
        // registered at all, unless its registration makes it for the versions that read it.
        if (TClasse c = classes.value(QString::fromLatin1(l.ClasseXi), nullptr))
            e.ClasseXi = c;
        else if (!e.CreerTableTemporaire)
            continue;
        FNetTablesOV[i] = InstancierNetXi(*this, e);
    }

    // Done once the tables are all registered, so that each receives the same manager.
    if (FGestionnairePositions)
        for (int32_t i = 0; i < GetNbNetTables(); ++i)
            GetNetTable(i)->SetGestionCleEtrangereALaPosition(FGestionnairePositions);
}

void TNetBaseOV::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement)
{
    // A copy shares the timetable base of its original: without the second condition, naming the
    // copy would point the original's external files at the copy's name.
    if (AEvenement != TypeEvenementNetBase::evt_NomBaseChange || EtatActif(TypeEtatBase::ebCopieNonProprietaire))
        return;
    if (FBaseXiOV && FBaseXiOV->XiFichierExterne())
        FBaseXiOV->XiFichierExterne()->ResetConfiguration(GetNomBase());
}

} // namespace orv
