/*
 * Writes blocks and values as XML elements and text, and reads them back from a flattened list of
 * nodes. When writing, a stack of open names supplies each closing tag. When reading, the first
 * call at stream position 0 parses the whole content into FListeNoeud, and FIndiceNoeud then moves
 * forward through it as block starts and text reads consume nodes. Reads must therefore follow the
 * order of the writes.
 */
#include "core/serialisation/FormateurXml.h"

#include "core/outils/EntitesSgml.h"
#include "core/outils/LimitesLecture.h"
#include "core/serialisation/Messages.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <QDomDocument>

#include <algorithm>
#include <memory>

namespace orv {

using namespace serialisation;

namespace {
const QString CEnteteDocument =
    QStringLiteral("\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Every element and every text node, in document order; walked without recursion.
void CollecterNoeuds(const QDomNode& ANoeud, QList<QDomNode>& AListe)
{
    // ANoeud itself is not listed. For <R><A/>t</R> the list is R, A, t; other nodes, such as
    // comments and processing instructions, are passed over.
    QDomNode n = ANoeud.firstChild();
    while (!n.isNull()) {
        if (n.isElement()) {
            AListe.append(n);
            if (n.hasChildNodes()) {
                n = n.firstChild();
                continue;
            }
        } else if (n.isText()) { // CDATA sections are text nodes too
            AListe.append(n);
        }
        // The next node: a sibling, or the sibling of the nearest ancestor that has one.
        while (!n.isNull() && n != ANoeud && n.nextSibling().isNull())
            n = n.parentNode();
        if (n.isNull() || n == ANoeud)
            break;
        n = n.nextSibling();
    }
}
} // namespace

TFormateurXml::TFormateurXml(bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                             const QString& AEnteteXml)
    : TCustomFormateurTexte(TEncodage::UTF8(), AAvecExceptions, AStream, AOwnedStream, nullptr,
                            CEnteteDocument),
      FEnteteXml(AEnteteXml)
{
}

QString TFormateurXml::EchapperCaracteresXML(const QString& ATexte, bool AAvecGuillemets)
{
    // The qualified name is needed: unqualified, the call would find this member again and recurse
    // without end.
    return ::orv::EchapperCaracteresXML(ATexte, AAvecGuillemets);
}

int32_t TFormateurXml::WriteString(const QString& AValeur)
{
    return EcrireTexte(EchapperCaracteresXML(AValeur, false));
}

int32_t TFormateurXml::WriteStartingBlock(const QString& ANom)
{
    const int32_t r = EcrireTexte(QLatin1Char('<') + ANom + QLatin1Char('>'));
    // Pushed only after the write, so a start tag whose write throws leaves no name waiting to be
    // closed.
    FBalisesAFermer.append(ANom);
    return r;
}

int32_t TFormateurXml::WriteEndingBlock()
{
    if (FBalisesAFermer.isEmpty())
        throw Exception(MsgBalisesDiscordantes());
    // The last name opened is the first closed, which keeps the elements properly nested.
    const QString nom = FBalisesAFermer.takeLast();
    return EcrireTexte(QStringLiteral("</") + nom + QLatin1Char('>'));
}

void TFormateurXml::ChargerSiNecessaire()
{
    TStream* s = GetStream();
    if (s->GetPosition() != 0)
        return;
    const QByteArray contenu = s->LireTout();
    // Leaving the position at the end marks the content as loaded, so later reads return early
    // above. Moving the stream back to 0 makes the next read parse again and restart at the first
    // node.
    s->Seek(0, TSeekOrigin::soEnd);
    // A document object is freed recursively: one is never built from a document deeper than
    // any the program writes.
    QDomDocument document;
    // The depth check must stay on the left: the short circuit keeps setContent from running on a
    // document that is too deep. Both failures give the same message.
    if (!VerifierProfondeurXML(contenu, ProfondeurMaxArbres) || !document.setContent(contenu))
        throw Exception(MsgXmlMalForme());
    FListeNoeud.clear();
    CollecterNoeuds(document, FListeNoeud);
    FIndiceNoeud = 0;
}

int32_t TFormateurXml::LireTexte(QString& ATexte)
{
    ATexte.clear();
    ChargerSiNecessaire();
    if (FIndiceNoeud >= FListeNoeud.size())
        return 0;
    const QDomNode& n = FListeNoeud.at(FIndiceNoeud);
    if (!n.isText())
        return 0;
    ATexte = n.nodeValue();
    ++FIndiceNoeud;
    // The count is in UTF-8 bytes, so "é" answers 2. An empty text node still answers 1, since 0
    // means that no text was read.
    return static_cast<int32_t>(std::max<qsizetype>(1, ATexte.toUtf8().size()));
}

int32_t TFormateurXml::ReadString(QString& AValeur)
{
    AValeur.clear();
    return LireTexte(AValeur);
}

int32_t TFormateurXml::ReadStartingBlock(const QString& ANom)
{
    ChargerSiNecessaire();
    if (FIndiceNoeud >= FListeNoeud.size())
        throw Exception(MsgTypeNoeudInattendu());
    const QDomNode& n = FListeNoeud.at(FIndiceNoeud);
    // The index moves only after this test, so a refused block start leaves the node available to
    // the next read.
    if (!n.isElement() || n.nodeName() != ANom)
        throw Exception(MsgTypeNoeudInattendu());
    ++FIndiceNoeud;
    return 0;
}

int32_t TFormateurXml::ReadEndingBlock()
{
    // End tags have no entry in the node list, so there is nothing to consume; nodes left unread
    // in the block are what the next read meets.
    return 0;
}

void EcrireDescriptionProxies(const QList<IPtr<IInterface>>& AProxies,
                              TypeClasseFormatSerialisation AFormat, TStream* AFlux)
{
    Possede<TFormateurXml> formateur = Creer<TFormateurXml>(true, AFlux, false);
    IPtr<IFormatter> f(static_cast<IFormatter*>(formateur.get()));
    f->WriteStartingBlock(QStringLiteral("Proxies"));
    for (const auto& proxy : AProxies) {
        f->WriteStartingBlock(QStringLiteral("Proxy"));
        // A null format is accepted and leaves each Proxy element empty.
        if (AFormat)
            AFormat->SerialiserInterface(proxy.get(), f.get());
        f->WriteEndingBlock();
    }
    f->WriteEndingBlock();
}

} // namespace orv
