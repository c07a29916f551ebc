// The Bible library: folders, descriptions and looking a Bible up by name.
#include "banco/biblioteca.h"

#include "banco/acentos.h"
#include "banco/motor.h"
#include "nucleo/biblia_padrao.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString Valor(const std::vector<std::pair<QString, QString>> &informacoes, QStringView chave)
{
    for (const auto &[nome, valor] : informacoes)
        if (TextoSemAcentos(nome) == TextoSemAcentos(chave))
            return valor.trimmed();
    return QString();
}

// These run for every search (the result names its Bible), so they are plain loops: no regular
// expression, whose compiled code also costs more than the few characters it would look at.

bool LetraOuAlgarismo(QChar c)
{
    return c.isLetterOrNumber();
}

// «BLIVRE» of «Bíblia Livre (BLIVRE)»: one word (letters, digits, «_», «-») of at most 16
// characters in brackets closing the name.
QString SiglaDoNome(const QString &nome)
{
    const QString aparado = nome.trimmed();
    if (!aparado.endsWith(u')'))
        return QString();
    const qsizetype abre = aparado.lastIndexOf(u'(');
    if (abre < 0)
        return QString();
    const QString sigla = aparado.sliced(abre + 1, aparado.size() - abre - 2);
    if (sigla.isEmpty() || sigla.size() > 16)
        return QString();
    for (const QChar c : sigla)
        if (!LetraOuAlgarismo(c) && c != u'_' && c != u'-')
            return QString();
    return sigla;
}

QString NomeSemSigla(const QString &nome)
{
    const QString sigla = SiglaDoNome(nome);
    if (sigla.isEmpty())
        return nome;
    return nome.first(nome.lastIndexOf(u'(')).trimmed();
}

// The folded words of a text (letters and digits).
QStringList Palavras(const QString &texto)
{
    QStringList palavras;
    QString palavra;
    for (const QChar c : TextoSemAcentos(texto)) {
        if (LetraOuAlgarismo(c)) {
            palavra += c;
        } else if (!palavra.isEmpty()) {
            palavras << palavra;
            palavra.clear();
        }
    }
    if (!palavra.isEmpty())
        palavras << palavra;
    return palavras;
}

// Creative Commons «BY» (also «CC-BY», «CCBY»), or a licence that names attribution.
bool LicencaDeAtribuicao(const QString &licenca)
{
    const QStringList palavras = Palavras(licenca);
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const QString &palavra = palavras[i];
        if (palavra == u"ccby" || palavra == u"atribuicao" || palavra == u"attribution")
            return true;
        if (i + 1 < palavras.size() && ((palavra == u"cc" && palavras[i + 1] == u"by")
                                        || (palavra == u"creative" && palavras[i + 1] == u"commons")))
            return true;
    }
    return false;
}

// Case and accents folded, blanks collapsed.
QString Dobrado(const QString &texto)
{
    return TextoSemAcentos(texto).simplified();
}

bool TemExtensaoBiblia(const QString &nome)
{
    return nome.endsWith(QStringView(EXTENSAO_BIBLIA), Qt::CaseInsensitive);
}

} // namespace

DescricaoBiblia DescreverBiblia(const QString &caminho, const std::vector<std::pair<QString, QString>> &informacoes)
{
    const QFileInfo arquivo(caminho);
    DescricaoBiblia descricao;
    descricao.Caminho = caminho;
    descricao.Nome = Valor(informacoes, u"Nome");
    if (descricao.Nome.isEmpty())
        descricao.Nome = arquivo.fileName();
    descricao.Sigla = Valor(informacoes, u"Sigla");
    if (descricao.Sigla.isEmpty())
        descricao.Sigla = SiglaDoNome(descricao.Nome);
    if (descricao.Sigla.isEmpty())
        descricao.Sigla = arquivo.completeBaseName();
    if (descricao.Sigla.isEmpty())
        descricao.Sigla = arquivo.fileName();
    descricao.Licenca = Valor(informacoes, u"Licença");
    descricao.Credito = Valor(informacoes, u"Crédito");
    if (descricao.Credito.isEmpty() && LicencaDeAtribuicao(descricao.Licenca))
        descricao.Credito = descricao.Licenca;
    return descricao;
}

DescricaoBiblia DescreverArquivo(const QString &caminho)
{
    return DescreverBiblia(caminho, LerInformacoesDoArquivo(caminho).value_or(std::vector<std::pair<QString, QString>>{}));
}

DescricaoBiblia DescreverBanco(const BancoBiblia &banco)
{
    return DescreverBiblia(banco.Caminho(), banco.Informacoes());
}

QString PastaBibliasUsuario()
{
    QString dados = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rule: a relative path there is to be ignored.
    if (dados.isEmpty() || QDir::isRelativePath(dados))
        dados = QDir::homePath() + u"/.local/share"_s;
    return QDir::cleanPath(dados + u"/quiltora/biblias"_s);
}

QString PastaBibliasInstaladas()
{
    return QFileInfo(CaminhoBibliaPadrao()).absolutePath();
}

QString DestinoImportacao(const QString &destino)
{
    if (destino.isEmpty() || destino.contains(u'/') || destino == u"." || destino == u"..")
        return destino;
    const QString nome = TemExtensaoBiblia(destino) ? destino : destino + QString::fromUtf16(EXTENSAO_BIBLIA);
    return QDir(PastaBibliasUsuario()).filePath(nome);
}

BibliotecaBiblias::BibliotecaBiblias() : BibliotecaBiblias(QStringList{PastaBibliasInstaladas(), PastaBibliasUsuario()}) {}

BibliotecaBiblias::BibliotecaBiblias(QStringList pastas) : m_pastas(std::move(pastas))
{
    QStringList vistas;
    for (const QString &pasta : std::as_const(m_pastas)) {
        const QString limpa = QDir::cleanPath(QDir(pasta).absolutePath());
        if (pasta.isEmpty() || vistas.contains(limpa))
            continue;   // the same folder twice (a build run from its own folder) lists its files once
        vistas << limpa;
        QDir dir(limpa);
        const QFileInfoList arquivos = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &arquivo : arquivos)
            if (TemExtensaoBiblia(arquivo.fileName()))
                m_arquivos << arquivo.filePath();
    }
    m_descricoes.resize(std::size_t(m_arquivos.size()));
}

QStringList BibliotecaBiblias::Arquivos() const
{
    return m_arquivos;
}

const DescricaoBiblia &BibliotecaBiblias::Descricao(qsizetype indice) const
{
    std::optional<DescricaoBiblia> &descricao = m_descricoes[std::size_t(indice)];
    if (!descricao)
        descricao = DescreverArquivo(m_arquivos[indice]);
    return *descricao;
}

std::vector<DescricaoBiblia> BibliotecaBiblias::Listar() const
{
    std::vector<DescricaoBiblia> lista;
    for (qsizetype i = 0; i < m_arquivos.size(); ++i)
        lista.push_back(Descricao(i));
    return lista;
}

BibliaEncontrada BibliotecaBiblias::Localizar(const QString &nomeOuCaminho) const
{
    if (nomeOuCaminho.contains(u'/') || QFileInfo(nomeOuCaminho).isFile())
        return {nomeOuCaminho, QString()};
    const QString procurado = Dobrado(nomeOuCaminho);
    if (procurado.isEmpty())
        return {QString(), u"o nome da Bíblia está vazio."_s};

    const auto umaSo = [&](const QList<qsizetype> &achados) -> std::optional<BibliaEncontrada> {
        if (achados.isEmpty())
            return std::nullopt;
        if (achados.size() == 1)
            return BibliaEncontrada{m_arquivos[achados.first()], QString()};
        QStringList nomes;
        for (const qsizetype i : achados)
            nomes << u"%1 (%2)"_s.arg(Descricao(i).Nome, m_arquivos[i]);
        return BibliaEncontrada{QString(), u"há mais de uma Bíblia com o nome «%1»: %2. Indique o arquivo."_s.arg(
                                               nomeOuCaminho, nomes.join(u"; "_s))};
    };

    // The file names first: they need no file opened.
    QList<qsizetype> achados;
    for (qsizetype i = 0; i < m_arquivos.size(); ++i) {
        const QFileInfo arquivo(m_arquivos[i]);
        if (Dobrado(arquivo.fileName()) == procurado || Dobrado(arquivo.completeBaseName()) == procurado)
            achados << i;
    }
    if (const auto resposta = umaSo(achados))
        return *resposta;

    for (qsizetype i = 0; i < m_arquivos.size(); ++i) {
        const DescricaoBiblia &descricao = Descricao(i);
        if (Dobrado(descricao.Sigla) == procurado || Dobrado(descricao.Nome) == procurado
            || Dobrado(NomeSemSigla(descricao.Nome)) == procurado)
            achados << i;
    }
    if (const auto resposta = umaSo(achados))
        return *resposta;

    // Words of the name, in order: «livre» finds «Bíblia Livre (BLIVRE)».
    const QStringList palavras = Palavras(nomeOuCaminho);
    if (!palavras.isEmpty()) {
        for (qsizetype i = 0; i < m_arquivos.size(); ++i) {
            const QStringList doNome = Palavras(Descricao(i).Nome);
            for (qsizetype inicio = 0; inicio + palavras.size() <= doNome.size(); ++inicio)
                if (doNome.mid(inicio, palavras.size()) == palavras) {
                    achados << i;
                    break;
                }
        }
    }
    if (const auto resposta = umaSo(achados))
        return *resposta;
    return {QString(), u"nenhuma Bíblia se chama «%1» (veja quiltora --listar-biblias)."_s.arg(nomeOuCaminho)};
}
