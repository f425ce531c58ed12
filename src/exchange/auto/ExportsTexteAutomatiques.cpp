/*
 * Decides which scheduled text exports run at an event and writes their files, one slot at a time.
 * The group call hands each slot to DeclencherExportAutomatique, which takes the settings from the
 * context and puts them through a chain of refusals before ExecuterExportAutomatique does the
 * work. That last function tests neither activation, trigger, folder nor file name, so a direct
 * caller answers for them. The views are built anew for each run, so what slots share is the
 * context and its callbacks.
 */
#include "exchange/auto/ExportsTexteAutomatiques.h"

#include "core/objet/ObjetInterfacable.h"
#include "exchange/auto/ContexteEchangesAutomatiques.h"
#include "exchange/auto/Messages.h"
#include "exchange/auto/internal/JournalEchangesAutomatiques.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/Export.h"
#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/texte/FichierSortieExport.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "runtime/application/Progression.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace orv {

using namespace echangesauto;

namespace {

// The waiting box of a run, hidden whatever happens.
class TPatienceRun
{
public:
    TPatienceRun(const TContexteEchangesAutomatiques& AContexte, const QString& ALibelle)
    {
        // The callback is optional, and it may also give back nothing: FPatience then stays null,
        // and Get() hands that null on to the export.
        if (AContexte.CreerPatience)
            FPatience = AContexte.CreerPatience(ALibelle);
        if (FPatience)
            FPatience->Afficher();
    }
    ~TPatienceRun()
    {
        if (FPatience)
            FPatience->Masquer();
    }
    // Not copyable, so that the box is hidden once, by the one object that showed it.
    TPatienceRun(const TPatienceRun&) = delete;
    TPatienceRun& operator=(const TPatienceRun&) = delete;
    IProgression* Get() const { return FPatience.get(); }

private:
    IPtr<IProgression> FPatience;
};

QString TitreRun(const TViewExportBaseOV& AVue, TypeExportAsciiAutomatique ASlot)
{
    // A negative position means that no table is active, and the label is not asked for then. At
    // -1 the title stays empty and the slot's own name is returned.
    const QString titre = AVue.PositionCourante() >= 0 ? AVue.GetLibelleTableParPosition(AVue.PositionCourante())
                                                       : QString();
    // A kind the base does not offer has no table: its slot's name tells which one failed.
    return titre.isEmpty() ? NomGenreExportAscii(int32_t(ASlot)) : titre;
}

} // namespace

QString CheminFormatExportAutomatique(const TParametresExportAutoASCII& AParametres)
{
    // A named format is taken as it stands, without joining it to the folder. With no name and the
    // folder "D:/out", the result is "D:/out/DefautExportAuto.xml".
    if (!AParametres.NomFormat.isEmpty())
        return AParametres.NomFormat;
    return QDir(AParametres.Repertoire).filePath(QString::fromLatin1(KNomFormatExportAuto));
}

QString CheminFichierExportAutomatique(const TParametresExportAutoASCII& AParametres)
{
    // The extension has to bring its own dot, since the two parts are simply joined: "cours" and
    // ".txt" give "cours.txt". QDir::filePath returns an absolute name unchanged, ignoring the
    // folder, which is one reason the name is checked before a scheduled run.
    return QDir(AParametres.Repertoire).filePath(AParametres.NomFichier + AParametres.Extension);
}

bool ExecuterExportAutomatique(TypeExportAsciiAutomatique ASlot, const TParametresExportAutoASCII& AParametres,
                               const TContexteEchangesAutomatiques& AContexte)
{
    // Declared outside the try because the journal entry after the catch still needs this view for
    // its title.
    Possede<TViewExportBaseOV> vueBase = Creer<TViewExportBaseOV>(AContexte.Types, true);
    TViewExportCibleOV vueCible;
    bool succes = false;
    QString cause;
    try {
        // When the kind cannot be made active, nothing is thrown: succes stays false, cause stays
        // empty, and the journal entry carries the slot's name.
        if (vueBase->SetTableActivePourExportAutomatique(ASlot)) {
            const QString format = CheminFormatExportAutomatique(AParametres);
            if (QFileInfo::exists(format)) {
                TImportExportSauvegardeFormat lecteur;
                lecteur.LireLesParametresDExport(format, vueBase.get(), true, &vueCible);
            } else if (TViewImportExportTable* table = vueBase->ViewTable()) {
                // Without a format, every field of the kind in its own order.
                table->SetChoixTous(true);
            }
            // Reading a format sets the kind's lines again: a scheduled run exports them all.
            vueBase->SetNombreDeLignes(true);
            // A dynamic_cast of a null pointer gives null, so a missing table passes through both
            // casts and is stopped by the test on exp below.
            auto* exp = dynamic_cast<TExport*>(vueBase->GetTable());
            if (auto* ov = dynamic_cast<TExportOV*>(exp))
                ov->SetSurExportAutomatique(true);
            TViewImportExportTable* table = vueBase->ViewTable();
            if (exp && table) {
                // The box is declared before the output file, so it is destroyed after it and
                // stays up while the file is validated. The lambda is called on the spot to build
                // the label, with the kind's title in place of "%s".
                TPatienceRun patience(AContexte, [&] {
                    QString l = LoadResString(SupImportExportAutomatique_RS_TitreExportAuto);
                    return l.replace(QStringLiteral("%s"), TitreRun(*vueBase, ASlot));
                }());
                // Built only once the export and its table are known to exist, so a kind that is
                // not offered never gets as far as the output file.
                TFichierSortieExport fichier(CheminFichierExportAutomatique(AParametres));
                {
                    // The target writes into the stream of fichier. The inner block destroys it,
                    // with the correspondence, before Valider is called, so nothing still holds
                    // the stream when the file is validated.
                    Possede<TCibleExport> cible = vueCible.InitCibleExport(&fichier.Flux(), *table, false);
                    Possede<TCorrespondanceExport> correspondance = vueBase->CreerCorrespondanceExport();
                    if (cible && correspondance) {
                        // Called after the format has been read, so what the callback sets comes
                        // on top of the format's options.
                        if (AContexte.PreparerExport)
                            AContexte.PreparerExport(*exp, vueCible.OptionsFormat());
                        (void)exp->LancerExport(*cible, *correspondance, {}, patience.Get());
                        // Means that LancerExport returned without throwing; its result is
                        // discarded.
                        succes = true;
                    }
                }
                // An exception during the run jumps over this line, and so does a null target or
                // correspondence: in those cases the file is not validated.
                if (succes)
                    fichier.Valider();
            }
        }
    } catch (...) {
        // The reset matters: Valider can throw after succes was set to true.
        succes = false;
        cause = MessageException(std::current_exception());
    }
    JournaliserExecution(AContexte, Sens::Export, TitreRun(*vueBase, ASlot), succes, cause);
    return succes;
}

bool DeclencherExportAutomatique(TypeExportAsciiAutomatique ASlot, TypeFrequenceImportExport AFrequence, bool AForce,
                                 const TContexteEchangesAutomatiques& AContexte)
{
    using F = TypeFrequenceImportExport;
    const TParametresExportAutoASCII parametres =
        AContexte.Taches ? AContexte.Taches->GetExportAutoASCII(int32_t(ASlot)) : TParametresExportAutoASCII{};
    // Forcing lifts this test and the two on the trigger; the folder, name and place tests below
    // hold for a forced run too.
    if (!parametres.Actif && !AForce) {
        JournaliserRefus(AContexte, Sens::Export, QString::fromUtf16(RefusExportInactif));
        return false;
    }
    // Simply not being due gives an empty reason, unlike the other refusals.
    if (!AForce && parametres.Frequence != AFrequence) {
        JournaliserRefus(AContexte, Sens::Export, QString());
        return false;
    }
    // The previous test already made the slot's trigger equal to AFrequence, so this one is
    // reached with a fixed hour or an interval only when the caller passed that very value. A
    // fixed-hour slot met at closing has already left above.
    if (!AForce && (parametres.Frequence == F::FE_HeureFixe || parametres.Frequence == F::FE_IntervalleRegulier)) {
        JournaliserRefus(AContexte, Sens::Export, QString::fromUtf16(RefusExportFrequence));
        return false;
    }
    if (parametres.Repertoire.isEmpty() || !QFileInfo(parametres.Repertoire).isDir()) {
        JournaliserRefus(AContexte, Sens::Export, QString::fromUtf16(RefusExportRepertoire));
        return false;
    }
    // The place comes with the base: a plain name, in a place confirmed on this machine.
    const QString nom = parametres.NomFichier + parametres.Extension;
    if (!NomFichierTacheValide(nom)) {
        JournaliserRefus(AContexte, Sens::Export, MsgNomFichierTacheInvalide(nom));
        return false;
    }
    if (!LieuTacheConfirme(AContexte.LieuConfirme, parametres.Repertoire, nom)) {
        JournaliserRefus(AContexte, Sens::Export, MsgLieuTacheNonConfirme(parametres.Repertoire, nom));
        return false;
    }
    return ExecuterExportAutomatique(ASlot, parametres, AContexte);
}

void DeclencherExportsAutomatiques(TypeFrequenceImportExport AFrequence, const TContexteEchangesAutomatiques& AContexte)
{
    // The index is cast straight to the slot type, so the slot values have to run from 0 to
    // NombreExportsAscii - 1 without a gap.
    for (int32_t slot = 0; slot < NombreExportsAscii; ++slot) {
        // What one slot could not do is told; the next slots still run.
        try {
            (void)DeclencherExportAutomatique(TypeExportAsciiAutomatique(slot), AFrequence, false, AContexte);
        } catch (...) {
            JournaliserRefus(AContexte, Sens::Export, MessageException(std::current_exception()));
        }
    }
}

} // namespace orv
