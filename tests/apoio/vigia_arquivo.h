// Watches one file name in a folder through inotify (Linux) and counts the times new content
// landed under that name: the file written in place (once for all the writes between its opening
// and its closing, its creation included), another file renamed onto it, or an unnamed file linked
// in under it (how QSaveFile and QSettings write: a new file is linked in, an existing one replaced
// by a rename). Opening it to read, or for writing without writing anything (as a check that it
// could be written), counts nothing; neither do the temporary and lock files beside it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

class VigiaArquivo {
public:
    VigiaArquivo(const QString &pasta, const QString &nome) : m_nome(QFile::encodeName(nome))
    {
        m_descritor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_descritor >= 0)
            m_vigia = inotify_add_watch(m_descritor, QFile::encodeName(pasta).constData(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~VigiaArquivo()
    {
        if (m_descritor >= 0)
            close(m_descritor);
    }
    VigiaArquivo(const VigiaArquivo &) = delete;
    VigiaArquivo &operator=(const VigiaArquivo &) = delete;

    // False when the folder cannot be watched (it must exist when the object is made).
    bool Valido() const { return m_descritor >= 0 && m_vigia >= 0; }

    // The writes seen so far: the kernel queues the events as the calls happen, so they are all
    // there once the writing call has returned.
    int Gravacoes()
    {
        alignas(inotify_event) char memoria[16384];
        for (;;) {
            const ssize_t lidos = read(m_descritor, memoria, sizeof memoria);
            if (lidos <= 0)
                break;
            for (ssize_t posicao = 0; posicao < lidos;) {
                const auto *evento = reinterpret_cast<const inotify_event *>(memoria + posicao);
                if (evento->len > 0 && QByteArray(evento->name) == m_nome) {
                    if (evento->mask & (IN_CREATE | IN_MOVED_TO)) {
                        ++m_gravacoes;
                        m_contada = (evento->mask & IN_CREATE) != 0;
                    } else if (evento->mask & IN_MODIFY) {
                        if (!m_contada)
                            ++m_gravacoes;
                        m_contada = true;
                    } else if (evento->mask & IN_CLOSE_WRITE) {
                        m_contada = false;
                    }
                }
                posicao += ssize_t(sizeof(inotify_event) + evento->len);
            }
        }
        return m_gravacoes;
    }

private:
    QByteArray m_nome;
    int m_descritor = -1;
    int m_vigia = -1;
    int m_gravacoes = 0;
    bool m_contada = false;   // the writes since the file was opened (or created) are counted
};
