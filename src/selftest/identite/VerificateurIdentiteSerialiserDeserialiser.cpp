/*
 * Each stored table goes through two round trips per article, and whatever differs or raises
 * becomes a report line. Verifier may first drop the process-wide record of article counts, then
 * Executer makes sure that record exists, runs VerifierTable over the base's tables, lists the
 * empty ones from the record and writes the report. VerifierTable dereferences the record without
 * a test, so Executer's preparation has to come first. Differences are found by comparing bytes
 * written through formatters from CreerFormateur, the one step a subclass can replace.
 */
#include "selftest/identite/VerificateurIdentiteSerialiserDeserialiser.h"

#include "controls/socle/MessageOzm.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/Stream.h"
#include "core/trace/Tracable.h"
#include "data/base/NetBase.h"
#include "data/base/NetXi.h"
#include "data/xi/Xi.h"
#include "platform/system/FichierEntier.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "selftest/identite/Messages.h"
#include "values/types/ParametreServiceInvocable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace orv {

namespace {

namespace M = MessagesIdentite;

QString Texte(const char* AFormat)
{
    // The formats hold accented letters as UTF-8 bytes, hence the explicit decoding.
    return QString::fromUtf8(AFormat);
}

// A result and what it holds, on one line of the report.
QString TexteSurUneLigne(IResultat* AResultat)
{
    // Depth first, null children skipped: a result A with children B and C, where B holds D, gives
    // "A - B - D - C".
    QString texte = AResultat->GetStrMessage();
    for (const IPtr<IResultat>& f : AResultat->Fils())
        if (f)
            texte += QStringLiteral(" - ") + TexteSurUneLigne(f.get());
    return texte;
}

// What a conversion answered as an error, raised with its details.
void LeverSiErreur(const IPtr<IErreur>& AErreur)
{
    // A null answer and a result that is not an error both pass. The exception is meant for the
    // handlers in VerifierTable, which turn it into a report line.
    if (AErreur && AErreur->GetEstUneErreur())
        throw Exception(TexteSurUneLigne(AErreur.get()));
}

// The bytes the base file holds for the stored article of a container.
QByteArray ImageNetArticle(TNetXi& ATable, TConteneurParametre* AConteneur, TCustomFormatter& AFormateur,
                           TMemoryStream& AFlux)
{
    // Returned by value, so two images can be taken in turn from the same stream and then
    // compared.
    AFlux.Clear();
    ATable.EcrireNetArticle(&AFormateur, AConteneur);
    return AFlux.Donnees();
}

// The buffers, containers and formatters of one table's check, given back on every path.
class TMoyensVerification
{
public:
    TMoyensVerification(TNetXi& ATable, TXi& AXi) : FTable(ATable), FXi(AXi)
    {
        const QString nom = NomDeClasse(&ATable);
        for (int i = 0; i < 3; ++i)
            Conteneurs[i] = ATable.CreerConteneurNetArticle(FGestionnaires[i], nom);
        // Buffer 0 receives the article of the base, buffer 1 the one rebuilt from its stored
        // form.
        Tampons[0] = AXi.AllouerBufferTemporaire();
        Tampons[1] = AXi.AllouerBufferTemporaire();
    }
    ~TMoyensVerification()
    {
        // Buffer 1 can be null here, when the allocation in ViderTampon2 raised.
        for (void*& t : Tampons)
            if (t)
                FXi.LibererBufferTemporaire(t);
        // The container managers are members, so they still exist while this body empties the
        // containers.
        for (TConteneurParametre* c : Conteneurs)
            FTable.ViderConteneurNetArticle(c);
    }
    // A copy would release the same two buffers a second time.
    TMoyensVerification(const TMoyensVerification&) = delete;
    TMoyensVerification& operator=(const TMoyensVerification&) = delete;

    // Buffer 2 a blank article again: what the previous article left in it is released first.
    void ViderTampon2()
    {
        FXi.LibererBufferTemporaire(Tampons[1]);
        // Null before allocating: if the allocation raises, the destructor must not release the
        // old buffer again.
        Tampons[1] = nullptr;
        Tampons[1] = FXi.AllouerBufferTemporaire();
        FXi.InitialiserArticle_Untyped(Tampons[1]);
    }

    // Container 0 holds the first stored article, 1 the one read back from the file format, 2 the
    // one made from the rebuilt article.
    TConteneurParametre* Conteneurs[3] = {};
    void* Tampons[2] = {};

private:
    TNetXi& FTable;
    TXi& FXi;
    TGestionnaireConteneurs FGestionnaires[3];
};

} // namespace

QString FichierRapportIdentite()
{
    const QFileInfo programme(QCoreApplication::applicationFilePath());
    // Only the last suffix of the program's name is dropped: "prog.1.exe" gives "prog.1" followed
    // by the report's extension.
    return QDir(programme.absolutePath()).filePath(programme.completeBaseName() + Texte(M::ExtensionRapport));
}

std::optional<QMap<QString, uint32_t>>& TablesVidesMemorisees()
{
    // Handed out by reference, so callers create, fill and reset this one record in place.
    static std::optional<QMap<QString, uint32_t>> tables;
    return tables;
}

Possede<TCustomFormatter> TIdentiteSerialiserDeserialiser::CreerFormateur(TMemoryStream& AFlux)
{
    return Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &AFlux, false);
}

void TIdentiteSerialiserDeserialiser::VerifierTable(TNetXi& ATable, QStringList& ARapport)
{
    // The record must exist already; Executer creates it before the first table.
    QMap<QString, uint32_t>& tables = *TablesVidesMemorisees();
    const QString nom = ATable.NomDonnee();
    TXiClientServeur_* xi = ATable.TableXi();
    const uint32_t nombre = TXi::GetNombreArticles(xi);
    // An empty table is entered with 0 only when unknown. One remembered with 5 articles keeps its
    // 5 and so stays out of the list of empty tables.
    if (nombre == 0) {
        if (!tables.contains(nom))
            tables.insert(nom, 0);
        return;
    }
    tables.insert(nom, nombre);

    TMoyensVerification m(ATable, *xi);
    // Declared before the formatters that point at them, so the streams are destroyed after them.
    TMemoryStream flux1, flux2, fluxImage;
    Possede<TCustomFormatter> formateur1 = CreerFormateur(flux1);
    Possede<TCustomFormatter> formateur2 = CreerFormateur(flux2);
    Possede<TCustomFormatter> formateurImage = CreerFormateur(fluxImage);
    for (const uint32_t n : xi->NumerosArticles()) {
        try {
            // An exception may have left the previous article's bytes in either stream, so both
            // start empty for each article.
            flux1.Clear();
            flux2.Clear();
            xi->TryGet_Untyped(n, m.Tampons[0]);
            m.ViderTampon2();
            // The in-memory article to its stored article, back, and to a stored article again.
            LeverSiErreur(ATable.SerialiserArticle_(m.Tampons[0], m.Conteneurs[0], TypeNetCommande::M, n));
            LeverSiErreur(ATable.DeserialiserArticle_(m.Conteneurs[0], m.Tampons[1], TypeNetCommande::C));
            LeverSiErreur(ATable.SerialiserArticle_(m.Tampons[1], m.Conteneurs[2], TypeNetCommande::M, n));
            // Compared by value: stored articles hold strings, whose memory says nothing.
            if (ImageNetArticle(ATable, m.Conteneurs[0], *formateurImage, fluxImage)
                != ImageNetArticle(ATable, m.Conteneurs[2], *formateurImage, fluxImage))
                ARapport.append(Texte(M::ErreurNetArticle).arg(nom).arg(n));
            // The file's article format: written, read back, written again.
            ATable.EcrireNetArticle(formateur1.get(), m.Conteneurs[0]);
            // Writing left the position at the end; reading has to start from the first byte.
            flux1.SetPosition(0);
            // Emptied first, so that a field the reading misses cannot keep the previous article's
            // value and hide the loss.
            ATable.ViderConteneurNetArticle(m.Conteneurs[1]);
            ATable.LireNetArticle(formateur1.get(), m.Conteneurs[1]);
            ATable.EcrireNetArticle(formateur2.get(), m.Conteneurs[1]);
            // Independent of the comparison above: one article can give both error lines, in that
            // order.
            if (flux1.Donnees() != flux2.Donnees())
                ARapport.append(Texte(M::ErreurPersistance).arg(nom).arg(n));
        } catch (const Exception& e) {
            ARapport.append(Texte(M::ExceptionTable).arg(nom, e.Message()));
        } catch (const std::exception& e) {
            ARapport.append(Texte(M::ExceptionTable).arg(nom, QString::fromLocal8Bit(e.what())));
        }
    }
}

QStringList TIdentiteSerialiserDeserialiser::Executer(TNetBase& ANetBase, const TEnvironnementIdentite& AEnvironnement)
{
    if (!TablesVidesMemorisees())
        TablesVidesMemorisees().emplace();
    QStringList rapport;
    // A position without a table is skipped.
    for (int32_t i = 0; i < ANetBase.GetNbNetTables(); ++i)
        if (TNetXi* table = ANetBase.GetNetTable(i))
            VerifierTable(*table, rapport);
    rapport.append(Texte(M::Etoiles));
    const QMap<QString, uint32_t>& tables = *TablesVidesMemorisees();
    if (!tables.isEmpty()) {
        int vides = 0;
        // The map is sorted by key, so empty tables are listed by name and not in the base's
        // order. With MATIERE at 2 and SALLE at 0, one line is added and the total reads "1 tables
        // vides".
        for (auto it = tables.cbegin(); it != tables.cend(); ++it)
            if (it.value() == 0) {
                rapport.append(Texte(M::AucunArticle).arg(it.key()));
                ++vides;
            }
        rapport.append(Texte(M::Etoiles));
        rapport.append(Texte(M::TablesVides).arg(vides));
    }

    const QString fichier =
        AEnvironnement.FichierRapport.isEmpty() ? FichierRapportIdentite() : AEnvironnement.FichierRapport;
    // Stays empty when the file was written; a failed status and a raised Exception both leave
    // their message here.
    QString echec;
    try {
        // The join puts line ends between lines only, so the last line gets its own.
        const QByteArray octets = VersCp1252(rapport.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        if (TStatut s = EnregistrerFichierEntier(fichier, octets); !s)
            echec = s.Message();
    } catch (const Exception& e) {
        echec = e.Message();
    }
    if (!echec.isEmpty())
        OzmMessage(true, Texte(M::RapportNonEcrit).arg(fichier, echec), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    else if (AEnvironnement.OuvrirRapport)
        AEnvironnement.OuvrirRapport(fichier);
    return rapport;
}

void TIdentiteSerialiserDeserialiser::Verifier(TNetBase& ANetBase, const TEnvironnementIdentite& AEnvironnement)
{
    TIdentiteSerialiserDeserialiser verificateur;
    // No question when there is nothing to forget. After a Yes the record is gone, and Executer
    // creates a new one.
    if (TablesVidesMemorisees() && !TablesVidesMemorisees()->isEmpty()
        && OzmMessage(true, Texte(M::QuestionReinitialiser), QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
               == mrYes)
        TablesVidesMemorisees().reset();
    (void)verificateur.Executer(ANetBase, AEnvironnement);
}

} // namespace orv
